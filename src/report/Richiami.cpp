/*
 * Builds recall elements and writes them to a report generator. Every builder goes through Con,
 * which sets an Elemento's kind, texts and tab stops. H and V then set numero, and Sub stores a
 * pointer to another list. Scrivi walks a list in order and turns each kind into
 * GeneratoreRelazione calls. It counts the tab-stop and centred groups it opens, so a closer with
 * no open group is ignored and any group still open is closed at the end. Values for V come from
 * the valori passed to Scrivi and are handed down unchanged to included lists.
 */
#include "report/Richiami.h"

#include <string>

#include "report/GeneratoreRelazione.h"
#include "report/Table.h"

namespace richiami {

namespace {

// The texts are kept as views, not copies, so each must live at least as long as the element. Tab
// stops default to none.
Elemento Con(Elemento::Tipo tipo, std::initializer_list<std::string_view> texts, std::initializer_list<int> tab = {}) {
    Elemento e;
    e.tipo = tipo;
    e.testi.assign(texts.begin(), texts.end());
    e.tab.assign(tab.begin(), tab.end());
    return e;
}

void Testi(GeneratoreRelazione& g, const Elemento& e) {
    for (std::string_view t : e.testi) g.Write(t);
}

void Paragrafo(GeneratoreRelazione& g, int alignment, const Elemento& e) {
    g.BeginParagraph(alignment);
    Testi(g, e);
    g.EndParagraph();
}

}  // namespace

// numero carries the heading level; WriteHeading receives it unchanged.
Elemento H(int level, std::string_view text) {
    Elemento e = Con(Elemento::Titolo, {text});
    e.numero = level;
    return e;
}
Elemento W(std::initializer_list<std::string_view> texts) { return Con(Elemento::Testo, texts); }
Elemento C(std::initializer_list<std::string_view> texts) { return Con(Elemento::Centrato, texts); }
Elemento L(std::initializer_list<std::string_view> texts) { return Con(Elemento::Sinistra, texts); }
Elemento T(std::initializer_list<int> stopsMm) { return Con(Elemento::Tab, {}, stopsMm); }
Elemento FineT() { return Con(Elemento::FineTab, {}); }
Elemento F(std::initializer_list<int> stopsMm, std::string_view num, std::string_view bar, std::string_view den) {
    return Con(Elemento::Frazione, {num, bar, den}, stopsMm);
}
Elemento LT(std::initializer_list<int> stopsMm, std::initializer_list<std::string_view> texts) {
    return Con(Elemento::SinistraTab, texts, stopsMm);
}
Elemento Tab4(std::initializer_list<std::string_view> rows) { return Con(Elemento::Tabella4, rows); }
Elemento CApri() { return Con(Elemento::ApriCentrato, {}); }
Elemento CChiudi() { return Con(Elemento::ChiudiCentrato, {}); }
Elemento Fs() { return Con(Elemento::Piccolo, {}); }
// numero here is an index into the valori given to Scrivi, not a level.
Elemento V(std::string_view format, int index) {
    Elemento e = Con(Elemento::Valore, {format});
    e.numero = index;
    return e;
}
// Only the address is stored, so the included list must live as long as any list holding this
// element.
Elemento Sub(const Richiamo& list) {
    Elemento e;
    e.tipo = Elemento::Inclusione;
    e.sub = &list;
    return e;
}

void Scrivi(GeneratoreRelazione& g, const Richiamo& r, std::initializer_list<double> valori) {
    // These count only the groups opened by this call. FineT or CChiudi with no open group of its
    // kind writes nothing.
    int tabAperti = 0, centratiAperti = 0;
    for (const Elemento& e : r) {
        switch (e.tipo) {
        // H always stores exactly one text, so front() is valid for elements built through H.
        case Elemento::Titolo: g.WriteHeading(e.testi.front(), e.numero, true); break;
        case Elemento::Testo: Testi(g, e); break;
        // Centrato passes 2 and Sinistra 1 as the alignment; both wrap all the element's texts in
        // a single paragraph.
        case Elemento::Centrato: Paragrafo(g, 2, e); break;
        case Elemento::Sinistra: Paragrafo(g, 1, e); break;
        case Elemento::Tab:
            g.BeginTabStops(0, e.tab);
            ++tabAperti;
            break;
        case Elemento::FineTab:
            if (tabAperti > 0) {
                g.EndTabStops();
                --tabAperti;
            }
            break;
        // A fraction with stops opens and closes its own tab-stop group around the paragraph, so
        // tabAperti is not touched.
        case Elemento::Frazione:
            if (e.tab.empty()) {
                Paragrafo(g, 1, e);
            } else {
                g.BeginTabStops(0, e.tab);
                Paragrafo(g, 1, e);
                g.EndTabStops();
            }
            break;
        case Elemento::SinistraTab:
            g.BeginParagraph(1);
            g.BeginTabStops(0, e.tab);
            Testi(g, e);
            g.EndTabStops();
            g.EndParagraph();
            break;
        // Each text is one row passed whole to WriteRow. The table always has four columns with
        // widths 50, 40, 40 and 40, and it is ended after the last row.
        case Elemento::Tabella4: {
            TABLE t(0);
            t.SetColumns(4, "CCCC", "LCCC");
            t.SetWidths({50, 40, 40, 40});
            for (std::string_view row : e.testi) t.WriteRow(g, row);
            t.WriteEnd(g);
            break;
        }
        // Opens an RTF group with size 2 × (DimFontRelazione − 6), so a value of 12 gives \fs12.
        // Scrivi never writes the closing brace; a later text must carry it.
        case Elemento::Piccolo: g.Printf("{\\fs%d", 2 * (DimFontRelazione - 6)); break;
        case Elemento::Valore: {
            // An index outside valori gives 0.0. For example, V(..., 0) with {0.5} prints with
            // 0.5, and with an empty list it prints with 0.0.
            double v = (e.numero >= 0 && static_cast<size_t>(e.numero) < valori.size()) ? valori.begin()[e.numero] : 0.0;
            std::string format(e.testi.front());
            // The element's own text is the format, and it receives exactly one double argument.
            g.Printf(format.c_str(), v);  // NOLINT: the formats are the recalls' own
            break;
        }
        case Elemento::ApriCentrato:
            g.BeginParagraph(2);
            ++centratiAperti;
            break;
        case Elemento::ChiudiCentrato:
            if (centratiAperti > 0) {
                g.EndParagraph();
                --centratiAperti;
            }
            break;
        case Elemento::Inclusione:
            // The nested call keeps its own counters, so groups it leaves open are closed before
            // control returns here. A null sub is skipped.
            if (e.sub) Scrivi(g, *e.sub, valori);
            break;
        }
    }
    // A group left open by a list closes with it, so the document stays whole.
    for (; centratiAperti > 0; --centratiAperti) g.EndParagraph();
    // Centred paragraphs are closed before tab-stop groups.
    for (; tabAperti > 0; --tabAperti) g.EndTabStops();
}

}  // namespace richiami
