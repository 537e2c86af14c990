#pragma once
// Lookup combo: the field holds a key of another dataset (the list source); the combo lists
// that dataset's records by their display fields (several joined by a blank) and writes the
// chosen record's key. An optional empty entry ("Nenhum", "Todas") stands for NULL. The
// combo keeps the list dataset's cursor on the record of the key it shows, so controls
// bound to the list show that record. Escape clears the value unless switched off.
// Without a data source it holds its own key (keyValue / setKeyValue).
//
//   cmbTipo = form.field("Tipo", "dblcTipo", new vx::DBLookupComboBox(Ds_padrao, "ID_Tipo"));
//   cmbTipo->setListSource(&cdsTipo);
//   cmbTipo->setLookupField("ID_Tipo");
//   cmbTipo->setLookupDisplay("Descricao_Tipo");

#include "platform/connection/Value.h"
#include "platform/widgets/DataControls.h"

#include <QComboBox>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

namespace vx {

class ClientDataSet;

class DBLookupComboBox : public QComboBox, public FieldBound {
public:
    explicit DBLookupComboBox(DataSource *source = nullptr, const QString &fieldName = {},
                              QWidget *parent = nullptr);
    DBLookupComboBox(const QString &name, DataSource *source, const QString &fieldName,
                     QWidget *parent = nullptr);

    // The bound field (dataSource/dataField) holds the key; the list: a data source, or a
    // dataset (the combo then makes its own data source).
    DataSource *listSource() const { return listLink_.dataSource(); }
    void setListSource(DataSource *source);
    void setListSource(ClientDataSet *dataSet);
    ClientDataSet *listDataSet() const { return listLink_.dataSet(); }
    const QString &lookupField() const { return lookupField_; }
    void setLookupField(const QString &name);
    // One or more field names separated by ';'.
    const QString &lookupDisplay() const { return lookupDisplay_; }
    void setLookupDisplay(const QString &names);
    // The first entry, standing for NULL; none when empty.
    const QString &emptyText() const { return emptyText_; }
    void setEmptyText(const QString &text);
    bool escapeClear() const { return escapeClear_; }
    void setEscapeClear(bool on) { escapeClear_ = on; }
    // Copies list source, key field, display fields and empty text of another combo.
    void copyLookupSettings(const DBLookupComboBox &other);

    // Opens or closes the list dataset.
    void setListActive(bool active);
    bool listActive() const;

    // The key shown: the field's value when bound, the combo's own otherwise.
    Value keyValue() const;
    // Unbound: shows this key. Bound: writes it as a user choice would.
    void setKeyValue(const Value &key);
    bool isEmptyValue() const { return keyValue().isNull(); }
    // The display text of the key shown ("" when none).
    QString displayValue() const { return currentIndex() >= 0 ? currentText() : QString(); }
    // The key of the index-th entry (null for the empty entry).
    Value keyAt(int index) const;

    // Called whenever the key shown changes, by the user or by the data.
    std::function<void()> onChange;

    void showPopup() override;

    // Pixels the list's widest display text takes (vx::widestText of the display fields),
    // frame and arrow included; 0 while the list has no such fields.
    int valueWidth() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Hears the list dataset: opening, closing and changes rebuild the entries.
    class ListLink final : public DataLink {
    public:
        explicit ListLink(DBLookupComboBox &combo) : combo_(combo) {}
        void activeChanged() override;
        void dataSetChanged() override;
        void layoutChanged() override;
        void dataSetGone() override;

    private:
        DBLookupComboBox &combo_;
    };

    void showField() override;
    void fieldGone() override;
    void writeField() override {}
    void rebuildItems();
    void choose(int index);
    void writeKey(const Value &key);
    int indexOfKey(const Value &key) const;
    void followCursor(const Value &key);
    bool userMayChoose() const;
    void noteShownKey();

    std::unique_ptr<DataSource> ownListSource_;
    ListLink listLink_{*this};
    QString lookupField_;
    QString lookupDisplay_;
    QString emptyText_;
    bool escapeClear_ = true;
    std::vector<Value> keys_;
    QHash<QString, int> keyIndex_; // key text -> first entry with it
    Value ownKey_;
    Value shownKey_;
    bool rebuilding_ = false;
    bool quiet_ = false; // a dataset went away: onChange is not called
};

// The lookup combos of a window (every level of children), in creation order.
QList<DBLookupComboBox *> lookupCombos(QWidget *window);

// An unbound combo over a list: the row's key field is its value, its description what it shows;
// empty shows nothing and Escape empties it (the search dialogs' criteria).
DBLookupComboBox *listLookup(ClientDataSet &list, const QString &keyField, const QString &displayField);

} // namespace vx
