#pragma once
// Named series of values recorded in a text file under tests/data and
// compared value by value with a fresh computation: the guard of the speed-ups
// of the numeric kernels, which must leave every result as it was. With
// ZORQ_SCRIVI_RIFERIMENTI set in the environment the tests write the file
// instead of comparing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace riferimenti {

struct Serie {
    std::string nome;
    std::vector<double> valori;
};

inline bool ScriviRichiesto() { return std::getenv("ZORQ_SCRIVI_RIFERIMENTI") != nullptr; }

// "name count" on a line, then the values, six a line, to 17 digits.
inline void Scrivi(const std::string& file, const std::vector<Serie>& serie) {
    std::ofstream out(file);
    char buf[40];
    for (const Serie& s : serie) {
        out << s.nome << ' ' << s.valori.size() << '\n';
        for (size_t k = 0; k < s.valori.size(); ++k) {
            std::snprintf(buf, sizeof buf, "%.17g", s.valori[k]);
            out << buf << (k % 6 == 5 || k + 1 == s.valori.size() ? '\n' : ' ');
        }
    }
}

inline std::vector<Serie> Leggi(const std::string& file) {
    std::vector<Serie> serie;
    std::ifstream in(file);
    std::string nome;
    size_t n = 0;
    while (in >> nome >> n) {
        Serie s{nome, std::vector<double>(n)};
        for (double& v : s.valori) in >> v;
        if (!in) break;
        serie.push_back(std::move(s));
    }
    return serie;
}

// Every value within `relativa` of the recorded one, relative to the larger
// of the two; values near zero are measured against a millionth of the
// largest magnitude of their series, below which a relative measure means
// nothing. Reports the first 20 differences.
inline void Confronta(const std::vector<Serie>& calcolate, const std::vector<Serie>& attese, double relativa,
                      const std::string& file) {
    ASSERT_EQ(attese.size(), calcolate.size()) << file;
    int diversi = 0;
    for (size_t k = 0; k < calcolate.size(); ++k) {
        const Serie& c = calcolate[k];
        const Serie& a = attese[k];
        ASSERT_EQ(a.nome, c.nome) << file;
        ASSERT_EQ(a.valori.size(), c.valori.size()) << c.nome;
        double scala = 0;
        for (double v : a.valori) scala = std::max(scala, std::fabs(v));
        for (size_t i = 0; i < c.valori.size(); ++i) {
            const double x = c.valori[i], y = a.valori[i];
            const double tol = relativa * std::max({std::fabs(x), std::fabs(y), 1e-6 * scala});
            if (std::fabs(x - y) <= tol) continue;
            if (++diversi <= 20)
                ADD_FAILURE() << c.nome << '[' << i << "]: " << x << " instead of " << y << " (difference "
                              << (x - y) << ')';
        }
    }
    EXPECT_EQ(diversi, 0) << "values off the record in " << file;
}

}  // namespace riferimenti
