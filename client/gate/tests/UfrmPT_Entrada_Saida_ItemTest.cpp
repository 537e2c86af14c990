// The invoice rows of a gate entry: rows a receipt or an invoice stands on cannot be changed or
// deleted, a new row's number and unit, the required operation of incoming rows, the issuer
// search and the question about an invoice registered on another entry.

#include "client/gate/UfrmPT_Entrada_Saida_Item.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBLookupComboBox.h"

#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Entry 20: outgoing 1 (invoice 501 in status 3), outgoing 2 (invoice 502 only in statuses 5
// and 8), incoming 1 (its receipt in status 3) and incoming 2 (its receipt in status 2). Entry
// 21 brings invoice 300 of issuer 7.
const QString kItemPortariaFixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (7, 1, 'Usina', 'Usina Sul S.A.'), (8, 1, 'Cliente', 'Cliente Ltda');
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Status_PT_Entrada_Saida) VALUES (20, 1, 2), (21, 1, 2);
INSERT INTO PT_Entrada_Saida_Item (ID_PT_Entrada_Saida, Tipo_Entrada_Saida, ID_PT_Entrada_Saida_Item, ID_Empresa, ID_Terceiro, Serie_NF,
  Numero_NF, Quantidade_NF, Unidade_NF, ID_Entrada_Saida, ID_SubGrupo_Produto) VALUES
  (20, 'S', 1, 1, 7, '1', 501, 4, 'TON', NULL, NULL), (20, 'S', 2, 1, 7, '1', 502, 4, 'TON', NULL, NULL),
  (20, 'E', 1, 1, 7, '1', 100, 4, 'TON', 1, 2), (20, 'E', 2, 1, 7, '1', 101, 4, 'TON', 1, 2),
  (21, 'E', 1, 1, 7, '1', 300, 9, 'TON', 1, 2);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_PT_Entrada_Saida, ID_Status_Faturamento) VALUES
  (1, 501, 1, 7, 20, 3), (1, 502, 1, 7, 20, 5), (2, 502, 1, 7, 20, 8);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_PT_Entrada_Saida, Nota_Fiscal_Receb, ID_Status_Recebimento) VALUES
  (1, 1, 7, 20, 100, 3), (2, 1, 7, 20, 101, 2);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Identificador_CFOP, Descricao_Entrada_Saida, Entrada_Saida_Disponivel) VALUES
  (1, 1, 'E', '1101', 'Compra para industrialização', 'S'), (1, 2, 'S', '5101', 'Venda', 'S');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, Descricao_SubGrupo_Produto) VALUES (2, 'Bobinas');
)");

// The expected texts are kept here in one place. The duplicate question is needed twice, once for
// each answer.
const QString kItemAlterar = QStringLiteral("Não é possível Alterar, pois o Item está Associado à um Recebimento ou Faturamento!!");
const QString kItemExcluir = QStringLiteral("Não é possível Excluir, pois o Item está Associado à um Recebimento ou Faturamento!!");
const QString kItemDuplicada = QStringLiteral("Nota Fiscal já Cadastrada na Portaria. Deseja Cadastra-la Novamente?");

// Base of the invoice row tests. The same window serves incoming and outgoing rows, so each test
// says which entry and which type it opens.
class ItemPortaria : public RegistroTeste {
protected:
    ItemPortaria() : RegistroTeste(kItemPortariaFixture, 1, 3) { session.server.grant({"PT_Entrada_Saida"}); }

    // The entry number and the type, 'E' or 'S', are set as properties by name before the window
    // is shown, so they are in place when it loads its rows. That is why the window is built here
    // and shown in a separate step. The caller owns it.
    std::unique_ptr<TfrmPT_Entrada_Saida_Item> abrirItens(int entrada, const char *tipo)
    {
        auto w = std::make_unique<TfrmPT_Entrada_Saida_Item>(&session.main());
        w->setProperty("ID_PT_Entrada_Saida", entrada);
        w->setProperty("Tipo_Entrada_Saida", QString::fromLatin1(tipo));
        showWindow(w.get());
        return w;
    }

    // Gives a field of the row the dataset stands on. After a move or an insert the same call
    // reads or writes the new current row.
    vx::Field *campo(TfrmPT_Entrada_Saida_Item &w, const char *nome) { return w.cdsPT_Entrada_Saida_Item.fieldByName(QString::fromLatin1(nome)); }
};

} // namespace

// Tries rows on both sides of the rule: the link to an invoice or a receipt blocks a row or not
// depending on the status of that document.
TEST_F(ItemPortaria, LinkedRows_RefuseEditAndDelete_OthersEdit)
{
    auto saida = abrirItens(20, "S");
    EXPECT_EQ(saida->windowTitle(), "Cadastro de Itens de Entrada / Saída");
    EXPECT_EQ(coluna(saida->cdsPT_Entrada_Saida_Item, "Numero_NF"), QStringList({"501", "502"}));
    // The operation is chosen for incoming rows, so its combo is hidden for an outgoing window and
    // shown for the incoming one opened further down.
    EXPECT_FALSE(saida->dblkpID_Entrada_Saida->isVisibleTo(saida.get()));
    EXPECT_EQ(saida->edtTerceiro->text(), "Usina Sul S.A.");
    // The window stands on row 1, whose invoice 501 is in status 3. Changing and deleting are
    // refused with different texts, in the order of the two clicks.
    messages.expect(Information, kItemAlterar).expect(Information, kItemExcluir);
    click(saida.get(), "btnAlterar");
    click(saida.get(), "btnExcluir");
    messages.verify();
    EXPECT_FALSE(saida->Editando());
    // An invoice only in statuses 5 and 8 stands on nothing.
    saida->cdsPT_Entrada_Saida_Item.next();
    click(saida.get(), "btnAlterar");
    EXPECT_TRUE(saida->Editando());
    // The issuer search is available while a row is being edited and is switched off again by
    // cancelling.
    EXPECT_TRUE(saida->btnProcura_Terceiro->isEnabled());
    click(saida.get(), "btnCancelar");
    EXPECT_FALSE(saida->btnProcura_Terceiro->isEnabled());

    // An incoming row whose receipt is in status 3 is free; one in status 2 is not.
    auto entrada = abrirItens(20, "E");
    EXPECT_TRUE(entrada->dblkpID_Entrada_Saida->isVisibleTo(entrada.get()));
    // The combo shows the CFOP and the description of operation 1 joined by a dash, taken from the
    // operation table and not from the row.
    EXPECT_EQ(entrada->dblkpID_Entrada_Saida->currentText(), "1101 - Compra para industrialização");
    click(entrada.get(), "btnAlterar");
    EXPECT_TRUE(entrada->Editando());
    click(entrada.get(), "btnCancelar");
    // Moves to invoice 101, whose receipt is in status 2. Both receipts name entry 20 and issuer
    // 7, so the invoice number is what tells the two rows apart.
    entrada->cdsPT_Entrada_Saida_Item.next();
    messages.expect(Information, kItemExcluir);
    click(entrada.get(), "btnExcluir");
    messages.verify();
    // All four rows of the entry, two outgoing and two incoming, are still there after the refused
    // deletions.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PT_Entrada_Saida_Item WHERE ID_PT_Entrada_Saida = 20"), "4");
}

TEST_F(ItemPortaria, NewIncomingRow_NumberUnitRequiredOperationAndTheDuplicateQuestion)
{
    auto w = abrirItens(20, "E");
    click(w.get(), "btnIncluir");
    // The next number is counted within the type: entry 20 has four rows, but two of them are
    // incoming, so the new one is 3 and not 5.
    EXPECT_EQ(campo(*w, "ID_PT_Entrada_Saida_Item")->asInteger(), 3);
    EXPECT_EQ(campo(*w, "Unidade_NF")->asString(), "TON");
    // The type comes from the property set when the window was opened and is filled in without the
    // user.
    EXPECT_EQ(campo(*w, "Tipo_Entrada_Saida")->asString(), "E");

    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    Modals modals;
    // The handler acts as the user in the search window. It checks that the caller asked for a
    // filter by CNPJ, writes the chosen issuer into the result properties and accepts. The
    // properties must be set before accept, because the gate window takes its values from them.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        EXPECT_TRUE(j.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
        j.setProperty("ID_Terceiro_Selecionado", 7);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Usina Sul S.A."));
        accept(j);
    });
    click(w.get(), "btnProcura_Terceiro");
    modals.verify();
    // The issuer's number goes into the row, and the name, which the test never types, goes into
    // the edit beside it.
    EXPECT_EQ(campo(*w, "ID_Terceiro")->asInteger(), 7);
    EXPECT_EQ(w->edtTerceiro->text(), "Usina Sul S.A.");
    campo(*w, "Numero_NF")->setAsInteger(301);
    campo(*w, "Quantidade_NF")->setAsDecimal(vx::Decimal(5));
    // The operation is still empty, so the save stops there. The test then fills it in on the same
    // row, which stays in edit mode.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\r"
                                 "Preencha o campo Natureza de Operação de Entrada antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();

    // Invoice 300 of the same issuer is on entry 21: No keeps editing, Yes saves.
    campo(*w, "ID_Entrada_Saida")->setAsInteger(1);
    campo(*w, "ID_SubGrupo_Produto")->setAsInteger(2);
    // Issuer 7 stays from the search, so changing the number from 301 to 300 is what makes the row
    // match the invoice on entry 21.
    campo(*w, "Numero_NF")->setAsInteger(300);
    messages.expect(Confirmation, kItemDuplicada, Answer::No);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    // The same row is confirmed again without changes after the No, and the question must come
    // back. An earlier answer is not remembered.
    messages.expect(Confirmation, kItemDuplicada, Answer::Yes);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    // Yes really stores the duplicate, under row number 3 and with the unit filled in at
    // insertion.
    EXPECT_EQ(servidor("SELECT Numero_NF || '/' || Unidade_NF FROM PT_Entrada_Saida_Item WHERE ID_PT_Entrada_Saida = 20"
                       " AND Tipo_Entrada_Saida = 'E' AND ID_PT_Entrada_Saida_Item = 3"),
              "300/TON");

    // A row confirmed again, unchanged, asks nothing: it is no second registration.
    auto outra = abrirItens(20, "E");
    // ASSERT stops the test if the window stands on another row. Invoice 100 has its receipt in
    // status 3 and can be edited, while 101 would be refused and make the next steps meaningless.
    ASSERT_EQ(campo(*outra, "Numero_NF")->asInteger(), 100);
    click(outra.get(), "btnAlterar");
    click(outra.get(), "btnconfirmar");
    EXPECT_FALSE(outra->Editando());
}

TEST_F(ItemPortaria, NewOutgoingRow_NeedsNoOperation)
{
    auto w = abrirItens(20, "S");
    click(w.get(), "btnIncluir");
    // Outgoing rows are also numbered on their own: 1 and 2 exist, so this one is 3, the same
    // number a new incoming row gets.
    EXPECT_EQ(campo(*w, "ID_PT_Entrada_Saida_Item")->asInteger(), 3);
    // The issuer is written straight into the field, without the search window. Neither the
    // operation nor the product subgroup is filled in, and the save must still go through without
    // a message.
    campo(*w, "ID_Terceiro")->setAsInteger(8);
    campo(*w, "Numero_NF")->setAsInteger(900);
    campo(*w, "Quantidade_NF")->setAsDecimal(vx::Decimal(2));
    click(w.get(), "btnconfirmar");
    // Two outgoing rows from the fixture plus the new one make 3. The type in the condition keeps
    // the incoming rows of the entry out of the count.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PT_Entrada_Saida_Item WHERE ID_PT_Entrada_Saida = 20 AND Tipo_Entrada_Saida = 'S'"), "3");
}
