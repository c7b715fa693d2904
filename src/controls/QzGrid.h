#pragma once
// QzGrid: the program's table control. It keeps no data of its own: every
// cell's value comes from the owning dialog through OnCellLoaded, every edit
// goes back through OnEndCellEdit. Data columns and data rows count from 1;
// row 0 is the header and column 0 a narrow row-marker column. Columns are
// typed (double, int, text), carry a unit kind, limits, decimals, colours,
// fonts, hints and a cell kind (edit box, choice list, check mark, button).
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/QzEdit.h"
#include "core/DrawDevice.h"
#include "core/Units.h"
#include "platform/DataChangedEvent.h"
#include "platform/QzFont.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QzGrid;

// The platform's "no colour" value: a column font colour that overrides nothing.
inline constexpr TColor kNoColor = 0x1FFFFFFF;

// Font styles of a cCarFont (bit set): the canvas font's style bits
// (fsBold, fsItalic, fsUnderline, fsStrikeOut of platform/QzFont.h).

// A font description; an empty name means it is not applied.
struct cCarFont {
    cCarFont() = default;
    cCarFont(std::string name, int size, TColor colour, uint8_t style)
        : name(std::move(name)), size(size), colour(colour), style(style) {}
    std::string name;
    int32_t size = 0;
    TColor colour = clBlack;
    uint8_t style = 0;
};

// Cell kinds.
enum eColType : int32_t { ctEdit = 0, ctCombo = 1, ctCheck = 2, ctButton = 3, ctPopup = 4 };
// Alignments.
enum eTextAlign : int32_t { taLeft = 0, taCenter = 1, taRight = 2 };

struct TQzGridColumn {
    int32_t kind = ctEdit;
    std::string header = "Col";
    std::string hint = "Hint";
    int32_t width = 0;
    uint8_t enabled = 1;
    uint8_t hintShown = 0;
    TColor textColour = clBlack;
    TColor background = clWhite;
    TColor fontColour = kNoColor;
    const TColor* cellColour = nullptr;
    cCarFont headerFont;
    cCarFont textFont;
    int32_t textAlign = taLeft;
    int32_t headerAlign = taCenter;
    int32_t visible = 1;
    int32_t unit = UDIM;
    int32_t dataType = TDOUBLE;
    TipoMsg messages = 0;
    double minimum = 0;
    double maximum = 100;
    int32_t decimals = 2;
    int32_t target = 1;
    double factor = 1.0;
    int32_t format = 0;
};

class QzGrid : public QTableView {
    Q_OBJECT
public:
    explicit QzGrid(QWidget* parent = nullptr);
    ~QzGrid() override;

    // ---- columns (n from 1) ----
    void SetVarCol(int n, int dataType, int unit, int decimals, double minimum, double maximum);
    void SetVarCol(int n, int dataType, int unit, int decimals, int format);
    void SetVarCol(int n, const std::string& header, int kind, int unit, bool enabled, int width, TColor textColour,
                   TColor background);
    void SetColFactConv(int n, int unit, int decimals);
    void SetColTipoDato(int n, int dataType, int decimals);
    void SetColMinMax(int n, double minimum, double maximum);
    void SetTipoCol(int n, int kind);
    void SetColHeader(int n, const std::string& header, int align);
    void SetColHeader(int n, const std::string& header, const std::string& hint, int align);
    void SetColHint(int n, const std::string& hint);
    void SetColVisibleHint(int n, bool shown);
    void SetColTextAlign(int n, int align);
    void SetColMessage(int n, TipoMsg messages, int target);
    void SetColEnabled(int n, bool enabled);
    void SetFormatCol(int n, int format, int decimals);
    void SetDigitsNum(int n, int decimals);
    void SetWidthCol(int n, int width);
    void SetWidthCol0(int width);
    void SetVisibleCol(int visible, int n, int clearWidth);
    void SetColor(int n, TColor background, TColor textColour);
    void SetColor(int ignored, const TColor* background, const TColor* textColour);
    void GetColor(int n, TColor& background, TColor& textColour) const;
    void SetColorFont(int n, TColor colour);
    void SetStyleFont(int n, bool on, uint8_t style);
    void SetColorGrid(TColor background);
    void SetHeaderFont(const cCarFont& font, int n);
    void SetTxtFont(const cCarFont& font, int n);
    void SetFont(const std::string& face, int headerSize, int textSize, TColor headerColour, TColor textColour);
    void DrawHeaders();

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    const TQzGridColumn& Column(int n) const { return *columns_[static_cast<size_t>(n - 1)]; }

    // ---- rows and values ----
    void SetDataRowCount(int rows);
    int DataRowCount() const { return dataRows_; }
    void RefreshData();
    void SetCurrentDataRow(int row);
    int CurrentDataRow() const { return curRow_; }
    int CurrentDataCol() const { return curCol_; }
    void SetReadOnly(bool on) { ReadOnly = on; }
    void SetRowHeading(int v) { rowHeading_ = v; }
    // For an OnCellLoaded handler: out := value; the column's cell colour
    // pointer := colour (kept until the next call).
    void SetDataCol(int n, const QVariant& value, QVariant& out, const TColor* colour);
    // The last edited value of column n in the variable of its type.
    void GetDataCol(int n, double* var) const;
    void GetDataCol(int n, int32_t* var) const;
    void GetDataCol(int n, std::string* var) const;
    void GetDataCol(int n, char* buffer, size_t size) const;

    QString ConvertDataToGrid(int n, const QVariant& value) const;
    // The internal value as text; ok (when given) false for a text that is no number.
    QString ConvertGridToData(int n, const QString& text, bool* ok = nullptr) const;
    bool CheckRange(int n, const QString& internalText) const;
    QString RangeMessage(int n) const;
    void GridSendMessage(int n);
    void InvalidateCell(int col, int row);
    void UpdateGrid() { Change(); }
    virtual void Change();
    // Refresh by pointer: keeps the pointer and posts the grid's own window
    // the message kRefreshMessage, which the grid takes and ignores.
    static constexpr int kRefreshMessage = 33768;
    void RefreshData(void* data);
    void* RefreshPointer() const { return refreshPointer_; }
    // Message handler kept for the grid's message map; it does nothing.
    void LoadCell(QEvent* message);
    // Paints the value's text 5 pixels in from the cell's top-left corner,
    // then raises OnCellLoaded for the cell.
    virtual void CellLoaded(QPainter& p, int col, int row, QVariant& value);
    // Any two values of a column compare as equal.
    bool ValueCompare(int) const { return true; }
    // The select-cell test: the grid's own handler when set, else the
    // platform's (OnSelectCell when assigned, else every cell may be chosen).
    virtual bool SelectCell(int col, int row);
    // True when the select-cell test accepts every data column of the row.
    bool RowSelected(int row);
    // The number of data rows that RowSelected accepts.
    int NRowSelected();

    // ---- state ----
    bool ReadOnly = false;
    int Editor() const { return 0; }
    intptr_t Tag = 0;
    int EditState() const { return editState_; }
    const QVariant& OldValue() const { return oldValue_; }
    const QVariant& NewValue() const { return newValue_; }
    QLineEdit* InplaceEdit() const { return edit_; }
    QComboBox* ListBox() const { return combo_; }
    // The menu that a popup-list cell (kind 4) shows under the cell; each
    // action's data is its 0-based item index.
    QMenu* PopupMenu() const { return menu_; }
    bool EditOpen() const;
    int RowHeight() const;
    // The rectangle of a grid cell (grid coordinates: row 0 the header) in the
    // viewport.
    QRect CellRect(int col, int row) const;
    // The image drawn for a cell kind: 1 check clear, 2 check ticked, 3 list
    // arrow, 4 button.
    static const QPixmap& Bitmap(int which);

    // ---- events ----
    std::function<void(QzGrid*, int col, int row, QVariant& value)> OnCellLoaded;
    std::function<void(QzGrid*, int col, int row, const QString& value)> OnEndCellEdit;
    std::function<void(QzGrid*, int col, int row)> OnCellEnter, OnCellExit;
    std::function<void(QzGrid*, int oldRow, int newRow)> OnRowChanged;
    std::function<void(QzGrid*, QComboBox*, int col, int row)> OnComboInit;
    std::function<void(QzGrid*, int col, int row, QVariant& count)> OnComboDropDown;
    std::function<void(QzGrid*, QComboBox*, int col, int item, QVariant& text)> OnComboCellLoaded;
    std::function<void(QzGrid*, int col, int row, QVariant& value)> OnButtonClick;
    std::function<void(QzGrid*, int col, int row, const QRect& rect, int state)> OnDrawCell;
    std::function<void(QzGrid*)> OnChange;
    // The platform grid's select-cell event and the grid's own handler.
    std::function<bool(QzGrid*, int col, int row)> OnSelectCell;
    std::function<bool(QzGrid*, int col, int row)> SelectCellHandler;

    // Painting of one grid cell (column 0 and the data cells) and of a header.
    void DrawCell(QPainter& p, int col, int row, const QRect& rect);
    void DrawHeader(QPainter& p, int col, const QRect& rect);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The grid as a whole loses the focus: the editor that had it is hidden.
    virtual void DoExit(QWidget* focused);

private:
    TQzGridColumn& Col(int n) { return *columns_[static_cast<size_t>(n - 1)]; }
    bool ValidCol(int n) const { return n >= 1 && n <= ColumnCount(); }
    TQzGridColumn& ColumnForDefine(int n);
    void ResetModel();
    void DrawCellContent(QPainter& p, int col, const QVariant& value, const QRect& rect, bool empty);
    void SetVisibleEdit();
    void SetVisibleCombo();
    void HideEditors();
    void LoadCombo(int col, int row);
    bool FilterGridKey(QChar& key, const QString& editText, int caret) const;
    void MoveCellPos(int& col, int& row, int direction);
    void MoveTo(int direction);
    void SetFValue(int col, int row);
    void CellEnter(int col, int row);
    void CellExit(int col, int row);
    void ExitEdit();
    void EnterEdit();
    void RowChanged(int oldRow, int newRow);
    void OpenEdit(const QString* firstChar);
    void ToggleCheck(int col, int row);
    void PressButton(int col, int row);
    void ClickList(int col, int row);
    void ComboSelect(int index);
    void OpenPopupMenu(int col, int row);
    bool Contains(const QWidget* w) const;
    void FocusChanged(QWidget* old, QWidget* now);
    void EditKeyDown(QKeyEvent* event);
    void SyncPlatformCell();
    bool HitCheck(int col, int row, const QPoint& pos) const;
    bool HitButton(int col, int row, const QPoint& pos) const;
    QVariant LoadValue(int col, int row);
    QString OldValueText() const;

    std::vector<std::unique_ptr<TQzGridColumn>> columns_;
    QAbstractTableModel* model_ = nullptr;
    int curRow_ = 1;
    int curCol_ = 1;
    int rowHeading_ = 0;
    int dataRows_ = 0;
    uint8_t readOnlyManaged_ = 0;
    QVariant oldValue_, newValue_;
    int editState_ = 1;
    QLineEdit* edit_ = nullptr;
    QFrame* panel_ = nullptr;
    QComboBox* combo_ = nullptr;
    bool loadOnEntry_ = true;
    bool rangeOk_ = true;
    bool committing_ = false;
    bool editOpen_ = false;
    bool comboOpen_ = false;
    QString pendingInternal_;
    bool exited_ = false;
    std::vector<int> gridWidths_;
    QMenu* menu_ = nullptr;
    void* refreshPointer_ = nullptr;
    QMetaObject::Connection focusLink_;
};
