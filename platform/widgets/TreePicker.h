#pragma once
// The base of the pickers that list a server reply in a tree: the opener creates the picker
// with an owner, sets its public input fields, shows it modally, reads its public output
// fields (an id of 0 or an empty text meaning that nothing was chosen) and frees it.
//
// A picker fills its tree in fill(): once when shown, or anew each time the window becomes
// active (the tree is emptied first, so a message box closed over the picker does not
// duplicate the list). It may close itself when another window becomes active
// (setCloseOnDeactivate: vx::CloseWhenDeactivated, not while it fills). A double
// click calls nodeChosen() with the selected node, or with nullptr when none is selected.
//
// Each node keeps its key (role data) and its absolute index, the position at which it was
// added, so pickers that find an entry "by the key at the node's index" read it directly.

#include "platform/format/Decimal.h"

#include <QDialog>
#include <QDomDocument>
#include <QtXml/QDomElement>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace vx {

class TreePicker : public QDialog {
public:
    static constexpr int KeyRole = Qt::UserRole + 1;
    static constexpr int IndexRole = Qt::UserRole + 2;

    enum class FillMode {
        OnShow,     // once per opening, when the window is first shown
        OnActivate, // emptied and filled again each time the window becomes active
        Manual,     // the subclass calls refill() itself
    };

    explicit TreePicker(QWidget *owner = nullptr, const QString &treeName = QStringLiteral("Tree"));
    ~TreePicker() override;

    QTreeWidget *tree() const { return tree_; }

    FillMode fillMode() const { return fillMode_; }
    void setFillMode(FillMode mode) { fillMode_ = mode; }
    bool closeOnDeactivate() const { return closeOnDeactivate_; }
    void setCloseOnDeactivate(bool on) { closeOnDeactivate_ = on; }

    // Empties the tree and the node keys, then runs fill().
    void refill();
    // Number of times the tree was filled (each refill counts).
    int fillCount() const { return fillCount_; }

    // Nodes.
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, const QString &text,
                             const QVariant &key = {}, const QString &iconName = {});
    void clearNodes();
    // Removes the nodes added at that position and after (the last ones added, with their
    // children).
    void removeNodesFrom(int absoluteIndex);
    int nodeCount() const { return int(keys_.size()); }
    // The node added at that position (0 = first added), nullptr when out of range.
    QTreeWidgetItem *nodeAt(int absoluteIndex) const;
    int absoluteIndex(const QTreeWidgetItem *node) const; // -1 for none
    static QVariant keyOf(const QTreeWidgetItem *node);
    // The keys of all nodes in the order they were added (the classic hidden key list).
    QStringList keys() const;
    // The selected node (nullptr when none is selected).
    QTreeWidgetItem *selectedNode() const;

    // One level of nodes read from an XML reply.
    struct Level {
        QString element;             // elements that make this level's nodes
        QString textChild;           // child element holding the node's text
        QString keyChild;            // child element holding the node's key (may be empty)
        bool trimText = true;
        bool anyDepth = false;       // look for elements at any depth below the parent
        QString iconName;            // vx::icon name (empty: none)
        // Builds the key from the element and the parent node's key (overrides keyChild).
        std::function<QString(const QDomElement &element, const QString &parentKey)> key;
    };
    // Adds the nodes of levels[0] under root, each with its levels[1] children and so on;
    // returns the number of top-level nodes added. Elements are read in document order.
    int addNodes(const QDomElement &root, const std::vector<Level> &levels);
    // Parses a reply; a blank or malformed one gives an empty document (no nodes).
    static QDomDocument parseReply(const QString &xml);

    // The element whose trimmed textChild equals the trimmed text, among the elements
    // named element below root; of equal texts the last in document order wins. A null
    // element when none matches.
    static QDomElement findByText(const QDomElement &root, const QString &element,
                                  const QString &textChild, const QString &text,
                                  bool anyDepth = true);
    // The last element whose trimmed keyChild equals the trimmed key and, when textChild
    // is given, whose trimmed textChild equals the trimmed text.
    static QDomElement findByKey(const QDomElement &root, const QString &element,
                                 const QString &keyChild, const QString &key,
                                 const QString &textChild = {}, const QString &text = {},
                                 bool anyDepth = true);
    // The trimmed text of a child element (empty when absent).
    static QString childText(const QDomElement &element, const QString &child);
    // A number of the reply as the workstation writes it ("1.234,500"); absent or not a number is 0.
    static Decimal childDecimal(const QDomElement &element, const QString &child);

protected:
    // Fills the tree (the tree is empty when this runs).
    virtual void fill() {}
    // A double click on the tree: the selected node, or nullptr when none is selected.
    virtual void nodeChosen(QTreeWidgetItem *node) { (void)node; }

    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTreeWidget *tree_;
    std::vector<QTreeWidgetItem *> keys_; // nodes in the order they were added
    FillMode fillMode_ = FillMode::OnActivate;
    bool closeOnDeactivate_ = false;
    bool filling_ = false;
    int fillCount_ = 0;
};

} // namespace vx
