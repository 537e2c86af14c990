// The tree picker base: filling from an XML reply (anew on each activation or once per
// showing), node keys, the two double-click selection rules and closing when left.

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/TreePicker.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::test;

namespace {

// Three carriers: the second is nested in a grupo element, and the first and third have names that
// differ only in outer spaces. That covers the search at any depth, document order and the choice
// between equal names.
const QString kCarriers = QStringLiteral(
    "<retornar_transportadoras>"
    "<transportadora><id_transportadora>7</id_transportadora>"
    "<nome_razao_transportadora>Rodo Sul </nome_razao_transportadora>"
    "<cnpj_cpf_transportadora>11222333000181</cnpj_cpf_transportadora></transportadora>"
    "<grupo><transportadora><id_transportadora>9</id_transportadora>"
    "<nome_razao_transportadora>Expresso Norte</nome_razao_transportadora>"
    "<cnpj_cpf_transportadora>44555666000199</cnpj_cpf_transportadora></transportadora></grupo>"
    "<transportadora><id_transportadora>12</id_transportadora>"
    "<nome_razao_transportadora>  Rodo Sul</nome_razao_transportadora>"
    "<cnpj_cpf_transportadora>77888999000100</cnpj_cpf_transportadora></transportadora>"
    "</retornar_transportadoras>");

// A carrier picker written on the base as the registers' pickers are: it lists the reply
// anew on each activation and chooses by trimmed name, the last of equal names winning.
class CarrierPicker : public TreePicker {
public:
    explicit CarrierPicker(QWidget *owner = nullptr) : TreePicker(owner, "TreeTransportadora")
    {
        // The modal expectations in the tests refer to the picker by this object name.
        setObjectName("frmProcura_Transportadoras");
    }

    // Public so that a test can replace it between two activations; the tree changes only at the
    // next fill.
    QString reply = kCarriers;
    int Transportadora_Selecionada = 0;
    QString Razao_Social_Transportadora;
    QDomDocument XML_Retorno;

protected:
    void fill() override
    {
        // Kept in a member because nodeChosen later looks the chosen name up in the same document.
        XML_Retorno = parseReply(reply);
        // No key is kept, so a choice can only go by text. With these two flags the level reaches
        // elements at any depth and leaves texts as sent; a level without them, as in the
        // two-level test, reads direct children and trims.
        addNodes(XML_Retorno.documentElement(),
                 {Level{"transportadora", "nome_razao_transportadora", {}, false, true, "procurar"}});
    }

    void nodeChosen(QTreeWidgetItem *node) override
    {
        // A double click with nothing selected arrives here as a null node. Returning without
        // accept() leaves the picker open after the message.
        if (!node) {
            information("Favor selecionar uma transportadora !");
            return;
        }
        // The comparison ignores outer spaces, so "Rodo Sul " matches ids 7 and 12, and the later
        // one, 12, is returned.
        const QDomElement e = findByText(XML_Retorno.documentElement(), "transportadora",
                                         "nome_razao_transportadora", node->text(0));
        // If no element matches, both fields keep the values they had.
        if (!e.isNull()) {
            Transportadora_Selecionada = childText(e, "id_transportadora").toInt();
            Razao_Social_Transportadora = rawText(e);
        }
        accept();
    }

private:
    // Reads the name with its spaces, so the field gets "  Rodo Sul" although the search was made
    // on trimmed text.
    static QString rawText(const QDomElement &e)
    {
        return e.firstChildElement("nome_razao_transportadora").text();
    }
};

// Both entries have the same description, so only the ids 3 and 5 can tell them apart.
const QString kConditions = QStringLiteral(
    "<retornar_condicao_pagamento>"
    "<condicao_pagamento><id_condicao_pagamento>3</id_condicao_pagamento>"
    "<descricao_resu_cond_pagto>30 dias</descricao_resu_cond_pagto></condicao_pagamento>"
    "<condicao_pagamento><id_condicao_pagamento>5</id_condicao_pagamento>"
    "<descricao_resu_cond_pagto>30 dias</descricao_resu_cond_pagto></condicao_pagamento>"
    "</retornar_condicao_pagamento>");

// A payment-condition picker: chooses by the key kept beside the node and its text.
class ConditionPicker : public TreePicker {
public:
    ConditionPicker() : TreePicker(nullptr, "TreeCond_Pagto") {}
    int Condicao_Selecionada = 0;
    QDomDocument reply;

protected:
    void fill() override
    {
        reply = parseReply(kConditions);
        // The third value names the element whose text is kept as the node's key, which keyOf
        // returns in nodeChosen.
        addNodes(reply.documentElement(), {Level{"condicao_pagamento", "descricao_resu_cond_pagto",
                                                 "id_condicao_pagamento"}});
    }
    void nodeChosen(QTreeWidgetItem *node) override
    {
        // Unlike the carrier picker, a missing node is passed over without a message.
        if (!node)
            return;
        const QDomElement e = findByKey(reply.documentElement(), "condicao_pagamento",
                                        "id_condicao_pagamento", keyOf(node).toString(),
                                        "descricao_resu_cond_pagto", node->text(0));
        Condicao_Selecionada = childText(e, "id_condicao_pagamento").toInt();
        accept();
    }
};

QTreeWidget *treeOf(QWidget &w, const QString &name) { return find<QTreeWidget>(&w, name); }

// Reads the top level only; child nodes are not included.
QStringList topTexts(QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}

} // namespace

TEST(TreePicker, EachActivation_EmptiesTheTreeAndFillsItAnew)
{
    CarrierPicker picker;
    showWindow(&picker);
    QTreeWidget *tree = treeOf(picker, "TreeTransportadora");
    EXPECT_EQ(picker.fillCount(), 1);
    EXPECT_EQ(topTexts(tree), (QStringList{"Rodo Sul ", "Expresso Norte", "  Rodo Sul"}))
        << "elements at any depth, in document order, texts as sent";
    EXPECT_FALSE(tree->topLevelItem(0)->icon(0).isNull());

    picker.reply = "<retornar_transportadoras><transportadora><id_transportadora>4</id_transportadora>"
                   "<nome_razao_transportadora>Nova</nome_razao_transportadora></transportadora>"
                   "</retornar_transportadoras>";
    // Another window has to become active first. Otherwise the picker would still be the active
    // one and showing it again would bring no new activation.
    QWidget other;
    showWindow(&other);
    showWindow(&picker);
    EXPECT_EQ(picker.fillCount(), 2);
    EXPECT_EQ(topTexts(tree), QStringList{"Nova"}) << "emptied before filling: nothing doubled";
    EXPECT_EQ(picker.nodeCount(), 1);
}

TEST(TreePicker, FillOnShow_FillsOncePerShowingNotOnActivation)
{
    CarrierPicker picker;
    // Set before the first showing, which is the one that fills the tree.
    picker.setFillMode(TreePicker::FillMode::OnShow);
    showWindow(&picker);
    QWidget other;
    showWindow(&other);
    showWindow(&picker);
    // The same sequence of windows gives two fills in the default mode. Here the picker was
    // activated again without having been hidden, so the count stays at 1.
    EXPECT_EQ(picker.fillCount(), 1);
    EXPECT_EQ(treeOf(picker, "TreeTransportadora")->topLevelItemCount(), 3);
}

TEST(TreePicker, DoubleClickByText_TrimsAndTheLastOfEqualTextsWins)
{
    Modals modals;
    // Registered before showModal, since that call does not return until the picker has closed.
    // The function works on the open picker.
    modals.expect<CarrierPicker>("frmProcura_Transportadoras", [](CarrierPicker &w) {
        QTreeWidget *tree = treeOf(w, "TreeTransportadora");
        // The line selected belongs to id 7, yet the choice below is 12, the last entry with that
        // name once trimmed.
        selectText(tree, "Rodo Sul ");
        doubleClickCurrent(tree);
    });
    CarrierPicker picker;
    EXPECT_EQ(showModal(picker), QDialog::Accepted);
    EXPECT_EQ(picker.Transportadora_Selecionada, 12);
    EXPECT_EQ(picker.Razao_Social_Transportadora, "  Rodo Sul");
}

TEST(TreePicker, DoubleClickWithNothingSelected_LeavesTheChoiceToThePickerAndStaysOpen)
{
    Messages messages;
    messages.expect(Information, "Favor selecionar uma transportadora !");
    Modals modals;
    modals.expect<CarrierPicker>("frmProcura_Transportadoras", [](CarrierPicker &w) {
        // An invalid index stands for a double click on the empty part of the tree.
        doubleClick(treeOf(w, "TreeTransportadora"), QModelIndex());
        EXPECT_TRUE(w.isVisible());
    });
    CarrierPicker picker;
    // Rejected shows that the double click did not accept the dialog.
    EXPECT_EQ(showModal(picker), QDialog::Rejected);
    EXPECT_EQ(picker.Transportadora_Selecionada, 0) << "nothing chosen";
    EXPECT_EQ(picker.Razao_Social_Transportadora, "");
}

TEST(TreePicker, DoubleClickByKey_FindsTheEntryWithThatKeyAndText)
{
    ConditionPicker picker;
    showWindow(&picker);
    QTreeWidget *tree = treeOf(picker, "TreeCond_Pagto");
    EXPECT_EQ(picker.keys(), (QStringList{"3", "5"}));
    // The first of the two equal lines is chosen. A search by text alone, with the last one
    // winning, would give 5 instead of 3.
    tree->setCurrentItem(tree->topLevelItem(0));
    doubleClickCurrent(tree);
    EXPECT_EQ(picker.Condicao_Selecionada, 3) << "of equal texts the key decides";
    EXPECT_EQ(picker.result(), QDialog::Accepted);
}

TEST(TreePicker, TwoLevelReply_KeysFollowTheOrderNodesWereAdded)
{
    // The base is used directly and is not shown, so the nodes come only from the addNodes call
    // below.
    TreePicker picker;
    // Code 99 sits inside an outro element, one level too deep for a direct child, and must not
    // appear among the keys.
    const QDomDocument reply = TreePicker::parseReply(
        "<r><tipo_tributacao><id_tipo_tributacao>1</id_tipo_tributacao>"
        "<descricao_tipo_tributacao> Tributado </descricao_tipo_tributacao>"
        "<icms_cst><codigo_icms_cst>0</codigo_icms_cst><descricao_icms_cst>Integral</descricao_icms_cst></icms_cst>"
        "<icms_cst><codigo_icms_cst>20</codigo_icms_cst><descricao_icms_cst>Reducao</descricao_icms_cst></icms_cst>"
        "<outro><icms_cst><codigo_icms_cst>99</codigo_icms_cst></icms_cst></outro>"
        "</tipo_tributacao>"
        "<tipo_tributacao><id_tipo_tributacao>2</id_tipo_tributacao>"
        "<descricao_tipo_tributacao>Isento</descricao_tipo_tributacao></tipo_tributacao></r>");
    // Pads to at least two digits: "1" becomes "01", while "20" stays as it is.
    const auto pad = [](const QString &s) { return s.trimmed().rightJustified(2, QLatin1Char('0')); };
    TreePicker::Level types{"tipo_tributacao", "descricao_tipo_tributacao"};
    // A key can be computed by a function instead of read from a named element. The second
    // argument is the parent's key, which the top level has no use for.
    types.key = [&](const QDomElement &e, const QString &) {
        return pad(TreePicker::childText(e, "id_tipo_tributacao"));
    };
    TreePicker::Level codes{"icms_cst", "descricao_icms_cst"};
    codes.key = [&](const QDomElement &e, const QString &parent) {
        // The parent's key comes first, so code 20 under type 1 gets "01" and "20", that is
        // "0120".
        return parent + pad(TreePicker::childText(e, "codigo_icms_cst"));
    };

    // The result counts the top-level nodes, 2, although four nodes are added with the codes.
    EXPECT_EQ(picker.addNodes(reply.documentElement(), {types, codes}), 2);
    EXPECT_EQ(picker.keys(), (QStringList{"01", "0100", "0120", "02"}))
        << "only direct children are read, each type followed by its codes";
    EXPECT_EQ(picker.tree()->topLevelItem(0)->text(0), "Tributado");
    QTreeWidgetItem *reducao = picker.tree()->topLevelItem(0)->child(1);
    // Positions run through the tree with each parent ahead of its children: Tributado 0, Integral
    // 1, Reducao 2, Isento 3. Position 4 is therefore past the end and gives null.
    EXPECT_EQ(picker.absoluteIndex(reducao), 2);
    EXPECT_EQ(picker.nodeAt(2), reducao);
    EXPECT_EQ(TreePicker::keyOf(reducao).toString(), "0120");
    EXPECT_EQ(picker.nodeAt(4), nullptr);
}

TEST(TreePicker, BlankOrMalformedReply_GivesAnEmptyTree)
{
    TreePicker picker;
    // A null text, a blank one and one with mismatched tags all pass through the same calls
    // without an error, and the shared picker still has no nodes after the three rounds.
    for (const QString &reply : {QString(), QStringLiteral("   "), QStringLiteral("<a><b></a>")}) {
        const QDomDocument doc = TreePicker::parseReply(reply);
        EXPECT_EQ(picker.addNodes(doc.documentElement(), {TreePicker::Level{"x", "y"}}), 0);
        EXPECT_TRUE(TreePicker::findByText(doc.documentElement(), "x", "y", "").isNull());
    }
    EXPECT_EQ(picker.nodeCount(), 0);
}

TEST(TreePicker, CloseOnDeactivate_ClosesWhenAnotherWindowIsActivatedButNotForItsOwn)
{
    CarrierPicker picker;
    picker.setCloseOnDeactivate(true);
    showWindow(&picker);

    // Having the picker as its parent is what makes this window the picker's own. It is declared
    // after the picker, so it is destroyed first and the picker does not try to delete an object
    // on the stack.
    QDialog owned(&picker);
    showWindow(&owned);
    EXPECT_TRUE(picker.isVisible()) << "a window of the picker's own does not close it";
    owned.hide();
    // Makes the picker the active window again, so that the next change of activation goes from
    // the picker itself to the other window.
    showWindow(&picker);

    // With no parent, this window is foreign to the picker. Closing on its account counts as a
    // rejection and leaves the choice at 0.
    QWidget other;
    showWindow(&other);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    EXPECT_EQ(picker.Transportadora_Selecionada, 0);
}
