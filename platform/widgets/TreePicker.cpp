/*
 * Fills a one-column tree dialog from an XML reply and hands a double-clicked node to the
 * subclass. A show or activation event, depending on the fill mode, leads to refill(), which
 * empties the tree and runs the subclass's fill(); that can parse the reply and turn its elements
 * into nodes. The tree owns the nodes, while keys_ holds plain pointers to them in the order added
 * and each node stores its position there, so nodes must come and go through the methods here.
 * filling_ is shared by refill() and the closing condition.
 */
#include "platform/widgets/TreePicker.h"

#include "platform/format/Format.h"
#include "platform/widgets/CloseWhenDeactivated.h"
#include "platform/widgets/FormBuilder.h"

#include <QEvent>
#include <QHeaderView>
#include <QShowEvent>
#include <QTreeWidget>

#include <algorithm>
#include <QVBoxLayout>

namespace vx {

namespace {

QString rawChildText(const QDomElement &element, const QString &child)
{
    return element.firstChildElement(child).text();
}

// The matches are copied into a vector in document order. With anyDepth, an element nested inside
// another of the same name is listed as well; without it only direct children of root count. A
// null root gives an empty list, so callers need no check of their own.
std::vector<QDomElement> elementsBelow(const QDomElement &root, const QString &name, bool anyDepth)
{
    std::vector<QDomElement> result;
    if (root.isNull())
        return result;
    if (anyDepth) {
        const QDomNodeList list = root.elementsByTagName(name);
        result.reserve(std::size_t(list.size()));
        for (int i = 0; i < list.size(); ++i)
            result.push_back(list.at(i).toElement());
    } else {
        for (QDomElement e = root.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
            result.push_back(e);
    }
    return result;
}

// Sets a flag for the life of a scope, even when the scope is left by an exception.
class FlagScope {
public:
    explicit FlagScope(bool &flag) : flag_(flag) { flag_ = true; }
    // Writes false, not the earlier value, so two scopes on one flag must not nest; refill()
    // returns before making a second one.
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &flag_;
};

} // namespace

TreePicker::TreePicker(QWidget *owner, const QString &treeName) : QDialog(owner)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tree_ = named(new QTreeWidget(this), treeName);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Spares the view from measuring each row, which holds only while all nodes are equally high.
    tree_->setUniformRowHeights(true);
    tree_->setAccessibleName(treeName);
    // Mouse events of an item view arrive at its viewport, so a filter on the tree itself would
    // miss the double click.
    tree_->viewport()->installEventFilter(this);
    layout->addWidget(tree_);
    // While fill() runs the condition is false, so a message box opened there does not close the
    // picker.
    new CloseWhenDeactivated(this, [this] { return closeOnDeactivate_ && !filling_; });
}

TreePicker::~TreePicker() = default;

void TreePicker::refill()
{
    // A message box closed inside fill() can activate the window again; that nested request is
    // dropped, not queued, or it would delete nodes still being added.
    if (filling_)
        return;
    FlagScope scope(filling_);
    clearNodes();
    // Counted before fill() runs, so fill() already sees 1 the first time, and a fill left by an
    // exception counts too.
    ++fillCount_;
    fill();
}

QTreeWidgetItem *TreePicker::addNode(QTreeWidgetItem *parent, const QString &text,
                                     const QVariant &key, const QString &iconName)
{
    auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    node->setText(0, text);
    node->setData(0, KeyRole, key);
    // The size before the push is the position the node is about to take: the first node gets 0.
    node->setData(0, IndexRole, int(keys_.size()));
    if (!iconName.isEmpty())
        node->setIcon(0, icon(iconName));
    keys_.push_back(node);
    return node;
}

void TreePicker::clearNodes()
{
    // The pointers go first, so none is left in keys_ to a node the tree has deleted.
    keys_.clear();
    tree_->clear();
}

// With five nodes, an index of 3 deletes node 4, then node 3, and leaves 0 to 2 with their stored
// positions still right. Deleting a parent first would delete its children too, and their entries
// would then be deleted twice. A negative index removes all nodes.
void TreePicker::removeNodesFrom(int absoluteIndex)
{
    // Children were added after their parents: the last added goes first.
    while (int(keys_.size()) > std::max(absoluteIndex, 0)) {
        delete keys_.back();
        keys_.pop_back();
    }
}

QTreeWidgetItem *TreePicker::nodeAt(int absoluteIndex) const
{
    return absoluteIndex >= 0 && std::size_t(absoluteIndex) < keys_.size()
               ? keys_[std::size_t(absoluteIndex)] : nullptr;
}

int TreePicker::absoluteIndex(const QTreeWidgetItem *node) const
{
    if (!node)
        return -1;
    // A node that did not come from addNode() has no stored position and gives -1, which nodeAt()
    // answers with nullptr.
    const QVariant index = node->data(0, IndexRole);
    return index.isValid() ? index.toInt() : -1;
}

QVariant TreePicker::keyOf(const QTreeWidgetItem *node)
{
    return node ? node->data(0, KeyRole) : QVariant();
}

QStringList TreePicker::keys() const
{
    QStringList result;
    result.reserve(qsizetype(keys_.size()));
    // A node without a key adds an empty string, which keeps list positions equal to absolute
    // indexes.
    for (const QTreeWidgetItem *node : keys_)
        result << keyOf(node).toString();
    return result;
}

QTreeWidgetItem *TreePicker::selectedNode() const
{
    const QList<QTreeWidgetItem *> selected = tree_->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

// Walks depth first and appends to the nodes already there. Two groups of three items each, added
// to an empty tree, give group 0, items 1 to 3, group 4 and items 5 to 7; the result is 2, as the
// counts of nested calls are dropped.
int TreePicker::addNodes(const QDomElement &root, const std::vector<Level> &levels)
{
    if (levels.empty() || root.isNull())
        return 0;
    const std::function<int(const QDomElement &, std::size_t, QTreeWidgetItem *, const QString &)> add =
        [&](const QDomElement &under, std::size_t depth, QTreeWidgetItem *parent, const QString &parentKey) {
            const Level &level = levels[depth];
            int added = 0;
            for (const QDomElement &e : elementsBelow(under, level.element, level.anyDepth)) {
                QString text = rawChildText(e, level.textChild);
                if (level.trimText)
                    text = text.trimmed();
                QVariant key;
                // With neither a key function nor a keyChild the key stays an invalid QVariant,
                // and the children receive an empty parentKey.
                if (level.key)
                    key = level.key(e, parentKey);
                else if (!level.keyChild.isEmpty())
                    key = childText(e, level.keyChild);
                QTreeWidgetItem *node = addNode(parent, text, key, level.iconName);
                ++added;
                if (depth + 1 < levels.size())
                    add(e, depth + 1, node, key.toString());
            }
            return added;
        };
    return add(root, 0, nullptr, QString());
}

QDomDocument TreePicker::parseReply(const QString &xml)
{
    QDomDocument document;
    // A failed parse returns a fresh document, so its root element is null and addNodes() adds
    // nothing.
    if (xml.trimmed().isEmpty() || !document.setContent(xml))
        return QDomDocument();
    return document;
}

QDomElement TreePicker::findByText(const QDomElement &root, const QString &element,
                                   const QString &textChild, const QString &text, bool anyDepth)
{
    QDomElement found;
    const QString wanted = text.trimmed();
    // There is no early exit, since a later match replaces an earlier one. An empty wanted text
    // also matches elements whose child is empty or absent.
    for (const QDomElement &e : elementsBelow(root, element, anyDepth))
        if (childText(e, textChild) == wanted)
            found = e; // of equal texts the last one wins
    return found;
}

QDomElement TreePicker::findByKey(const QDomElement &root, const QString &element,
                                  const QString &keyChild, const QString &key,
                                  const QString &textChild, const QString &text, bool anyDepth)
{
    QDomElement found;
    const QString wantedKey = key.trimmed();
    const QString wantedText = text.trimmed();
    // Keys are compared as text, so "07" does not match "7". Without a textChild the text argument
    // is ignored.
    for (const QDomElement &e : elementsBelow(root, element, anyDepth))
        if (childText(e, keyChild) == wantedKey
            && (textChild.isEmpty() || childText(e, textChild) == wantedText))
            found = e;
    return found;
}

QString TreePicker::childText(const QDomElement &element, const QString &child)
{
    return rawChildText(element, child).trimmed();
}

Decimal TreePicker::childDecimal(const QDomElement &element, const QString &child)
{
    return strToDecimalDef(childText(element, child));
}

void TreePicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimized window sends a spontaneous show event, which must not fill the tree
    // again.
    if (fillMode_ == FillMode::OnShow && !event->spontaneous())
        refill();
}

bool TreePicker::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // The base class handles the activation first, and a picker that is not visible is not filled.
    if (event->type() == QEvent::WindowActivate && fillMode_ == FillMode::OnActivate && isVisible())
        refill();
    return handled;
}

bool TreePicker::eventFilter(QObject *watched, QEvent *event)
{
    // The press before a double click has already selected the node under the pointer
    // (or cleared the selection on an empty area).
    if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonDblClick)
        nodeChosen(selectedNode());
    return QDialog::eventFilter(watched, event);
}

} // namespace vx
