// The three windows that settle the open inventory: lots confirmed missing (with the sort and
// search of the still-missing list), lots found by hand and surplus with hand-written labels;
// the exact commands, the messages, the server's refusals and the reloaded lists.

#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"
#include "client/stock/UfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais.h"
#include "client/stock/UfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados.h"
#include "client/stock/UfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace vx::test;

namespace {

// Company 1 (CNPJ 111, own record 10), supplier 11. Inventory 2 is open (inventory 1 closed).
// Its snapshot: still missing A000003, A000007, A000123 and B1234567; A000004 confirmed
// missing ("Extravio"); A000009 read; S000001 a scrap lot not read; A000011 in warehouse 7.
// A000008 was found by hand by user 5; label 21 is recorded as surplus. The lists write a
// seven-digit lot number whole (B1234567); the commands carry the lot's own series and number.
const QString kAjustesFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (9, 'Grupo Aço');
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Empresa_Grupo) VALUES (1, '111', 9);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF) VALUES (10, 1, 'Própria', '111'), (11, 1, 'Usiminas', '333');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (7, 'Não Produtivo');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 'Bobina'), (30, 6, 9, 'Sucata');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 10), (3, 30);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (5, 'Ana', 'ana');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor,
                     Custo_Unitario_Aquisicao) VALUES
  (1, 'A', 3, 1, 'CHAPA 3,00', 10, 11, 2), (1, 'A', 7, 1, 'ARAME 5', 10, 11, 2), (1, 'A', 123, 1, 'BOBINA 2,00 X 1200', 10, 11, 100),
  (1, 'B', 1234567, 1, 'CHAPA GROSSA', 10, 11, 3), (1, 'A', 4, 1, 'BOBINA EXTRAVIADA', 10, 11, 1),
  (1, 'A', 9, 1, 'LIDO', 10, 11, 1), (1, 'S', 1, 3, 'SUCATA MISTA', 10, 11, 0.5), (1, 'A', 11, 1, 'IMPRODUTIVO', 10, 11, 1),
  (1, 'A', 8, 1, 'ACHADO A MÃO', 10, 11, 1);
INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario, Data_Inicial, Data_Final) VALUES
  (1, 1, 'Anual', '2023-01-01 08:00:00', '2023-01-05 18:00:00'), (2, 1, 'Semestral', '2024-03-01 08:00:00', NULL);
INSERT INTO CE_Inventario_Saldo (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Inventario) VALUES
  (2, 1, 'A', 3, 1, 10, 2), (2, 1, 'A', 7, 1, 10, 1), (2, 1, 'A', 123, 1, 10, 12.5), (2, 1, 'B', 1234567, 1, 10, 1),
  (2, 1, 'A', 4, 1, 10, 3), (2, 1, 'A', 9, 1, 10, 1), (2, 1, 'S', 1, 1, 10, 0.85), (2, 1, 'A', 11, 7, 10, 4),
  (2, 1, 'A', 8, 1, 10, 6), (1, 1, 'A', 3, 1, 10, 2);
INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade, Codigo_de_Barras, ID_Entidade) VALUES
  (2, 1, 'A', 9, 1, 'A000009', 1), (2, 1, 'A', 8, 6, 'Inclusão Manual - atrás da prensa', 5);
INSERT INTO CE_Inventario_Item_Nao_Encontrado (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Justificativa) VALUES
  (2, 1, 'A', 4, 'Extravio');
INSERT INTO CE_Inventario_Sobras_Manuais (ID_Inventario, Numero_Etiqueta_Manual, Numero_do_Lote, Descricao_do_Lote,
                                          Quantidade_Encontrada, Localizacao_Atual, Observacao, ID_Resp_Lancamento) VALUES
  (2, 21, 'A003650', 'BOBINA', 8.4, 'PÁTIO', 'Rasgada', 5);
)");

// The whole add command for lot A000123, compared character by character. Series and number travel
// apart, the number keeps its leading zeros, the quantity is the snapshot balance 12.5 written
// with a decimal comma, and inserir is -1 for an add.
const QString kAdicionarA000123 = QStringLiteral(
    "<update_ce_inventario_eletronico_item_nao_encontrado><id_empresa>1</id_empresa><id_inventario>2</id_inventario>"
    "<serie_lote>A</serie_lote><id_lote>000123</id_lote><quantidade_nao_encontrada>12,5</quantidade_nao_encontrada>"
    "<justificativa>Avaria</justificativa><id_resp_lancamento>5</id_resp_lancamento><inserir>-1</inserir>"
    "</update_ce_inventario_eletronico_item_nao_encontrado>");

// Common ground for the tests of the three windows: a client session whose server is loaded with
// the fixture, and the queue of expected messages. A test opens one window, queues the answers,
// presses a button, then compares the commands the server received with the lists the window
// reloaded.
class AjustesInventario : public ::testing::Test {
protected:
    // Company 1 and user 5. Both ids come back in the expected commands, the user as
    // id_resp_lancamento or as id_entidade depending on the window.
    AjustesInventario() : session(kAjustesFixture, 1, 5)
    {
        // One right serves all three windows; no test here grants another.
        session.server.grant({QStringLiteral("CE_Inventario_Eletronico_Acompanhamento")});
    }

    // The main window is the parent, but the returned pointer owns the window. Tests keep it in a
    // local variable, so it is destroyed when the test body ends, while the fixture's session and
    // main window still exist.
    template <class W> std::unique_ptr<W> abrir()
    {
        auto w = std::make_unique<W>(&session.main());
        showWindow(w.get());
        return w;
    }

    // The commands of this name the server received, as sent.
    QStringList enviados(const QString &nome) { return comandosEnviados(session.server, nome); }

    // Reads a value from the server's database rather than from a window's dataset, which
    // separates what was stored from what a list shows.
    QString servidor(const QString &sql) { return session.server.value(sql); }

    // Declared before messages, so it is built first and destroyed last.
    ClientSession session;
    Messages messages;
};

// ---------------------------------------------------------------- lots not found

TEST_F(AjustesInventario, NaoEncontrados_Adicionar_SendsTheExactCommand_ClearsTheJustification_MovesTheLotDown)
{
    auto w = abrir<TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados>();
    EXPECT_EQ(w->windowTitle(), "Inventário Eletrônico - Lotes Não Encontrados");
    EXPECT_EQ(w->lblCampo_Ordenado->text(), "Lote") << "the sort column by its title";
    // Nine snapshot rows belong to inventory 2 and four are listed. A000004 is confirmed missing,
    // A000008 and A000009 have readings, S000001 is scrap and A000011 lies in warehouse 7. The
    // closed inventory's row for A000003 does not add a second line.
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados, "Numero_de_Lote"),
              QStringList({"A000003", "A000007", "A000123", "B1234567"}));
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Eletronico_Lotes_Realmente_Nao_Encontrados, "Justificativa"), QStringList({"Extravio"}));

    // The add button works on the current row of this list, so the cursor must be placed first;
    // the question below then has to name A000123.
    ASSERT_TRUE(w->cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados.locate("Numero_de_Lote", vx::Value("A000123")));
    typeText(w->edtJustificativa, "Avaria");
    // The answer is queued ahead of the click because the question is asked and answered while the
    // click is still being handled.
    messages.expect(Confirmation, "Tem Certeza que Deseja Adicionar o Lote A000123 aos Ìtens Realmente Não Encontrados?", Answer::Yes);
    click(w->btnAdicionar);
    messages.verify();
    // No is the default button here, as it is for the removals; the add questions of the other two
    // windows preselect Yes.
    EXPECT_EQ(messages.shown().last().preselected, Answer::No);
    // Comparing the whole list, not just its last entry, also shows that one click sent one
    // command.
    EXPECT_EQ(enviados("update_ce_inventario_eletronico_item_nao_encontrado"), QStringList({kAdicionarA000123}));
    EXPECT_EQ(w->edtJustificativa->text(), "");
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados, "Numero_de_Lote"),
              QStringList({"A000003", "A000007", "B1234567"}));
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Eletronico_Lotes_Realmente_Nao_Encontrados, "Numero_de_Lote").size(), 2);
    // The number alone is enough to find the row, since no other series in the fixture has a lot
    // 123.
    EXPECT_EQ(servidor("SELECT Justificativa FROM CE_Inventario_Item_Nao_Encontrado WHERE ID_Lote = 123"), "Avaria");
}

TEST_F(AjustesInventario, NaoEncontrados_BlankJustificationOrNo_SendsNothing)
{
    auto w = abrir<TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados>();
    // Spaces count as a blank justification, so the window stops at the message before it asks
    // anything.
    typeText(w->edtJustificativa, "   ");
    messages.expect(Information, "Favor Informar a Justificativa!!!");
    click(w->btnAdicionar);
    messages.verify();
    EXPECT_TRUE(w->edtJustificativa->hasFocus());

    replaceText(w->edtJustificativa, "Avaria");
    // No row was located in this test, so the current one is the first in lot order, A000003.
    messages.expect(Confirmation, "Tem Certeza que Deseja Adicionar o Lote A000003 aos Ìtens Realmente Não Encontrados?", Answer::No);
    click(w->btnAdicionar);
    messages.verify();
    // Covers both attempts above: neither the blank text nor the answer No may reach the server.
    EXPECT_TRUE(enviados("update_ce_inventario_eletronico_item_nao_encontrado").isEmpty());
    // The text is cleared after an add that went through, but a No keeps it so the user can press
    // the button again.
    EXPECT_EQ(w->edtJustificativa->text(), "Avaria");
}

TEST_F(AjustesInventario, NaoEncontrados_Remover_SendsTheLotOnly_AndTheLotIsMissingAgain)
{
    auto w = abrir<TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados>();
    // A000004 is the single row of the confirmed list and therefore already current; no locate is
    // needed.
    messages.expect(Confirmation, "Tem Certeza que Deseja Remover o Lote A000004 dos Ìtens Realmente Não Encontrados?", Answer::Yes);
    click(w->btnRemover);
    messages.verify();
    EXPECT_EQ(messages.shown().last().preselected, Answer::No);
    // A removal has inserir 0 and identifies the lot by company, inventory, series and number.
    // Quantity, justification and user are left out altogether, not sent empty.
    EXPECT_EQ(enviados("update_ce_inventario_eletronico_item_nao_encontrado"),
              QStringList({"<update_ce_inventario_eletronico_item_nao_encontrado><id_empresa>1</id_empresa><id_inventario>2"
                           "</id_inventario><serie_lote>A</serie_lote><id_lote>000004</id_lote><inserir>0</inserir>"
                           "</update_ce_inventario_eletronico_item_nao_encontrado>"}));
    EXPECT_TRUE(w->cdsCE_Inventario_Eletronico_Lotes_Realmente_Nao_Encontrados.isEmpty());
    // The lot returns to its place in lot order, between A000003 and A000007, and is not appended
    // at the end.
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados, "Numero_de_Lote"),
              QStringList({"A000003", "A000004", "A000007", "A000123", "B1234567"}));

    // Nothing left below: removing does nothing.
    click(w->btnRemover);
    // Still the single command of the first removal, so the click on the empty list sent nothing.
    EXPECT_EQ(enviados("update_ce_inventario_eletronico_item_nao_encontrado").size(), 1);
}

TEST_F(AjustesInventario, NaoEncontrados_ARefusalIsShown_ASevenDigitLotTravelsWhole)
{
    // The window has to be open before the insert below. Its list is then out of date and still
    // offers B1234567, which is what lets the add get as far as the server's refusal.
    auto w = abrir<TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados>();
    // Confirmed missing from another workstation after the list was read.
    session.server.exec("INSERT INTO CE_Inventario_Item_Nao_Encontrado (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Justificativa) "
                        "VALUES (2, 1, 'B', 1234567, 'Outra');");
    ASSERT_TRUE(w->cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados.locate("Numero_de_Lote", vx::Value("B1234567")));
    typeText(w->edtJustificativa, "Avaria");
    // Two messages in order: the question, then the server's refusal. The client does not notice
    // the other workstation's row by itself, so a command is sent in between.
    messages.expect(Confirmation, "Tem Certeza que Deseja Adicionar o Lote B1234567 aos Ìtens Realmente Não Encontrados?", Answer::Yes)
        .expect(Information, "Lote B1234567 já Consta nos Ítens Realmente Não Encontrados.");
    click(w->btnAdicionar);
    messages.verify();
    const QStringList comandos = enviados("update_ce_inventario_eletronico_item_nao_encontrado");
    ASSERT_EQ(comandos.size(), 1);
    // All seven digits must travel, not a number cut to six. The closing "<" after the 1 pins the
    // whole quantity, so a value such as 12 or 1,5 would not match.
    EXPECT_TRUE(comandos[0].contains("<serie_lote>B</serie_lote><id_lote>1234567</id_lote><quantidade_nao_encontrada>1<"))
        << comandos[0].toStdString();
    // A refused command still reloads the list. B1234567 leaves it because of the other
    // workstation's row, not because of this add.
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados, "Numero_de_Lote"),
              QStringList({"A000003", "A000007", "A000123"}))
        << "reloaded after the refusal";
    // The refused command must not overwrite the justification stored first.
    EXPECT_EQ(servidor("SELECT Justificativa FROM CE_Inventario_Item_Nao_Encontrado WHERE ID_Lote = 1234567"), "Outra");
}

TEST_F(AjustesInventario, NaoEncontrados_TitleClickSorts_SearchMovesToThePrefixIgnoringCase)
{
    auto w = abrir<TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados>();
    vx::DBGrid *grade = w->dbgLotes_Ainda_Nao_Encontrados;
    // Lets pending layout events run, so the section positions and sizes read below are those of
    // the grid as shown.
    QApplication::processEvents();
    QHeaderView *header = grade->horizontalHeader();
    // Looked up by field name, so moving the column does not break the test. A negative index
    // would make the click point meaningless, hence the assert that stops here.
    const int coluna_descricao = grade->columnOf("Descricao_Lote");
    ASSERT_GE(coluna_descricao, 0);
    // The click lands in the middle of the title: the section's left edge plus half its width, at
    // half the header's height. It goes to the header's viewport because section positions are
    // measured there.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(coluna_descricao) + header->sectionSize(coluna_descricao) / 2,
                             header->height() / 2));
    EXPECT_EQ(w->lblCampo_Ordenado->text(), "Descrição");
    vx::ClientDataSet &ds = w->cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados;
    // In description order the lots are A000007, A000123, A000003 and B1234567; the digit in
    // "CHAPA 3,00" sorts ahead of the letter in "CHAPA GROSSA". The searches below run on this
    // order.
    EXPECT_EQ(coluna(ds, "Descricao_Lote"), QStringList({"ARAME 5", "BOBINA 2,00 X 1200", "CHAPA 3,00", "CHAPA GROSSA"}));

    // The cases share one cursor, so their order matters. "bob" finds "BOBINA 2,00 X 1200"; an
    // empty text goes to the first row; "chapa g" passes over "CHAPA 3,00"; "xyz" matches nothing
    // and stays where "chapa g" stopped; " ar " finds "ARAME 5" with its outer spaces ignored.
    const struct {
        const char *texto;
        const char *lote;
    } casos[] = {{"bob", "A000123"}, {"", "A000007"}, {"chapa g", "B1234567"}, {"xyz", "B1234567"}, {" ar ", "A000007"}};
    for (const auto &c : casos) {
        replaceText(w->edtBusca, QString::fromUtf8(c.texto));
        EXPECT_EQ(ds.fieldByName("Numero_de_Lote")->asString(), c.lote) << c.texto;
    }
}

// ---------------------------------------------------------------- lots found by hand

TEST_F(AjustesInventario, Manuais_LotLookup_NormalisesInvalidAndMissing)
{
    auto w = abrir<TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais>();
    // A000009 also has a reading, but its row holds a scanned code. A000008 is listed as manual;
    // its row holds a text beginning "Inclusão Manual - " in that column.
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Item_Lancado_Manualmente, "Numero_de_Lote"), QStringList({"A000008"}));
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Item_Lancado_Manualmente, "Descricao_Entidade"), QStringList({"Ana"}));

    // The letter is raised while typing, and leaving the edit runs the lookup. The short form A3
    // is completed to series A and number 3, shown as A000003.
    typeText(w->edtLote, "a3");
    EXPECT_EQ(w->edtLote->text(), "A3");
    leave(w->edtLote);
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Saldo, "Numero_de_Lote"), QStringList({"A000003"}));
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Saldo, "Descricao_Lote"), QStringList({"CHAPA 3,00"}));

    // Two letters make the text invalid. The others are well formed but share one answer for
    // different reasons: A9 is already read, A4 is confirmed missing, A11 lies in warehouse 7 and
    // A999 does not exist.
    const struct {
        const char *lote;
        const char *mensagem;
    } casos[] = {{"AB12", "Lote Inválido!"}, {"A9", "Lote não encontrado!"}, {"A4", "Lote não encontrado!"},
                 {"A11", "Lote não encontrado!"}, {"A999", "Lote não encontrado!"}};
    for (const auto &c : casos) {
        replaceText(w->edtLote, QString::fromLatin1(c.lote));
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        leave(w->edtLote);
        // Verified inside the loop, so a missing message is tied to its own case and not carried
        // into the next.
        messages.verify();
        EXPECT_TRUE(w->edtLote->hasFocus()) << c.lote;
        // The lookup of A3 left a row loaded. The first case therefore also shows that a failed
        // lookup drops the earlier result, which the add button could otherwise still use.
        EXPECT_TRUE(!w->cdsCE_Inventario_Saldo.active() || w->cdsCE_Inventario_Saldo.isEmpty()) << c.lote;
    }
}

TEST_F(AjustesInventario, Manuais_AScrapLotIsAdded_TheJustificationOf32GivesFifty_RemoveDeletesTheManualReading)
{
    auto w = abrir<TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais>();
    click(w->btnAdicionar); // no lot looked up: nothing
    EXPECT_TRUE(enviados("update_ce_inventario_eletronico_lancamento_manual_itens_encontrados").isEmpty());

    // Scrap is left out of the list of missing lots, yet it can be found by hand.
    typeText(w->edtLote, "s1");
    leave(w->edtLote);
    ASSERT_EQ(coluna(w->cdsCE_Inventario_Saldo, "Numero_de_Lote"), QStringList({"S000001"}));
    messages.expect(Information, "Favor Informar a Justificativa!!!");
    click(w->btnAdicionar);
    messages.verify();

    const QString justificativa = QStringLiteral("Encontrada junto a sucata do box");
    // Checks the test's own text: if someone edits it to another length, the limit checked below
    // would no longer be exercised.
    ASSERT_EQ(justificativa.size(), 32);
    // 35 characters are typed and the last three must be dropped by the edit itself.
    typeText(w->edtJustificativa, justificativa + QStringLiteral("XYZ"));
    EXPECT_EQ(w->edtJustificativa->text(), justificativa) << "at most 32 characters";
    messages.expect(Confirmation, "Tem Certeza que Deseja Adicionar o Lote S000001 aos Ìtens Encontrados Manualmente?", Answer::Yes);
    click(w->btnAdicionar);
    messages.verify();
    EXPECT_EQ(messages.shown().last().preselected, Answer::Yes);
    const QString esperado = QStringLiteral("Inclusão Manual - ") + justificativa;
    // The prefix has 18 characters and the longest justification 32, which gives exactly 50.
    // Lengthening either one makes the sent text longer than that.
    ASSERT_EQ(esperado.size(), 50);
    // The user types neither the quantity nor the prefix: 0,85 is the lot's snapshot balance, and
    // the window puts "Inclusão Manual - " before the justification.
    EXPECT_EQ(enviados("update_ce_inventario_eletronico_lancamento_manual_itens_encontrados"),
              QStringList({"<update_ce_inventario_eletronico_lancamento_manual_itens_encontrados><id_empresa>1</id_empresa>"
                           "<id_inventario>2</id_inventario><serie_lote>S</serie_lote><id_lote>000001</id_lote>"
                           "<quantidade>0,85</quantidade><id_entidade>5</id_entidade><justificativa>" + esperado +
                           "</justificativa><inserir>-1</inserir></update_ce_inventario_eletronico_lancamento_manual_itens_encontrados>"}));
    EXPECT_EQ(w->edtLote->text(), "");
    EXPECT_EQ(w->edtJustificativa->text(), "");
    EXPECT_TRUE(w->edtLote->hasFocus());
    // Closing the lookup leaves no lot to add, so the next one has to be looked up first.
    EXPECT_FALSE(w->cdsCE_Inventario_Saldo.active());
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Item_Lancado_Manualmente, "Numero_de_Lote"), QStringList({"A000008", "S000001"}));
    // The text is stored in the column that holds the scanned code for an ordinary reading.
    EXPECT_EQ(servidor("SELECT Codigo_de_Barras FROM CE_Inventario_Item WHERE Serie_Lote = 'S'"), esperado);

    ASSERT_TRUE(w->cdsCE_Inventario_Item_Lancado_Manualmente.locate("Numero_de_Lote", vx::Value("A000008")));
    messages.expect(Confirmation, "Tem Certeza que Deseja Remover o Lote A000008 dos Ìtens Encontrados Manualmente?", Answer::Yes);
    click(w->btnRemover);
    messages.verify();
    EXPECT_EQ(messages.shown().last().preselected, Answer::No);
    // The add sent earlier is still in the record, so the removal is the last entry. It names the
    // lot and inserir 0, without quantity, user or justification.
    EXPECT_EQ(enviados("update_ce_inventario_eletronico_lancamento_manual_itens_encontrados").last(),
              "<update_ce_inventario_eletronico_lancamento_manual_itens_encontrados><id_empresa>1</id_empresa>"
              "<id_inventario>2</id_inventario><serie_lote>A</serie_lote><id_lote>000008</id_lote><inserir>0</inserir>"
              "</update_ce_inventario_eletronico_lancamento_manual_itens_encontrados>");
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Item_Lancado_Manualmente, "Numero_de_Lote"), QStringList({"S000001"}));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Inventario_Item WHERE ID_Lote = 8"), "0");
}

// ---------------------------------------------------------------- surplus with hand-written labels

TEST_F(AjustesInventario, Sobras_RequiredFields_DuplicateLabel_InvalidLabel)
{
    auto w = abrir<TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais>();
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Item_Sobras_Etiquetas_Manuais, "Responsavel"), QStringList({"Ana"}));

    typeText(w->edtEtiqueta, "22");
    typeText(w->edtNumero_de_Lote, "a000123");
    EXPECT_EQ(w->edtNumero_de_Lote->text(), "A000123");
    typeText(w->edtDescricao_Lote, "BOBINA");
    // Label, lot number and description are filled in; the missing quantity alone is enough to
    // stop the add.
    messages.expect(Information, "Campos Obrigatórios Não Preenchidos!!!");
    click(w->btnAdicionar);
    messages.verify();

    // A label already recorded, on leaving the edit and on "Adicionar".
    typeText(w->edtQuantidade, "1");
    replaceText(w->edtEtiqueta, "21");
    messages.expect(Information, "Etiqueta Já Lançada Neste Inventário");
    leave(w->edtEtiqueta);
    messages.verify();
    EXPECT_TRUE(w->edtEtiqueta->hasFocus());
    messages.expect(Information, "Etiqueta Já Lançada Neste Inventário");
    // The handler is called directly while the edit has the focus, so the one message expected
    // comes from the button's own check and not from leaving the edit.
    w->btnAdicionarClick();
    messages.verify();

    replaceText(w->edtEtiqueta, "12a");
    // Text that is not a whole number gives an error quoting what was typed, unlike the other
    // refusals here, which are information messages.
    messages.expect(Error, "'12a' não é um número inteiro válido");
    leave(w->edtEtiqueta);
    messages.verify();
    EXPECT_TRUE(enviados("update_ce_inventario_eletronico_sobras_etiquetas_manuais").isEmpty());
}

TEST_F(AjustesInventario, Sobras_Adicionar_SendsTheTextsAsTyped_RemoverSendsTheLabelOnly)
{
    auto w = abrir<TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais>();
    typeText(w->edtEtiqueta, "22");
    typeText(w->edtNumero_de_Lote, "A000123");
    // Typed in small letters, as is the location. Both reach the command in capitals, while the
    // note keeps its case.
    typeText(w->edtDescricao_Lote, "bobina fina");
    typeText(w->edtQuantidade, "12,5");
    typeText(w->edtLocalizacao, "rua a");
    typeText(w->edtObservacao, "Sem etiqueta");
    messages.expect(Confirmation, "Tem Certeza que Deseja Adicionar à Etiqueta Nº 22 Como Sobra?", Answer::Yes);
    click(w->btnAdicionar);
    messages.verify();
    EXPECT_EQ(messages.shown().last().preselected, Answer::Yes);
    // Unlike the commands of the other two windows, this one carries no company: the inventory and
    // the label number identify the surplus.
    EXPECT_EQ(enviados("update_ce_inventario_eletronico_sobras_etiquetas_manuais"),
              QStringList({"<update_ce_inventario_eletronico_sobras_etiquetas_manuais><id_inventario>2</id_inventario>"
                           "<numero_etiqueta_manual>22</numero_etiqueta_manual><numero_do_lote>A000123</numero_do_lote>"
                           "<descricao_do_lote>BOBINA FINA</descricao_do_lote><quantidade_encontrada>12,5</quantidade_encontrada>"
                           "<id_resp_lancamento>5</id_resp_lancamento><localizacao_atual>RUA A</localizacao_atual>"
                           "<observacao>Sem etiqueta</observacao><inserir>-1</inserir>"
                           "</update_ce_inventario_eletronico_sobras_etiquetas_manuais>"}));
    for (QLineEdit *e : {w->edtEtiqueta, w->edtNumero_de_Lote, w->edtDescricao_Lote, w->edtQuantidade, w->edtLocalizacao, w->edtObservacao})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_TRUE(w->edtEtiqueta->hasFocus());
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Item_Sobras_Etiquetas_Manuais, "Numero_Etiqueta_Manual"), QStringList({"21", "22"}));

    ASSERT_TRUE(w->cdsCE_Inventario_Item_Sobras_Etiquetas_Manuais.locate("Numero_Etiqueta_Manual", vx::Value(21)));
    messages.expect(Confirmation, "Tem Certeza que Deseja Remover à Etiqueta Nº 21 das Sobras?", Answer::Yes);
    click(w->btnRemover);
    messages.verify();
    EXPECT_EQ(messages.shown().last().preselected, Answer::No);
    // Removal here has no inserir element at all, where the other two windows send it as 0.
    EXPECT_EQ(enviados("update_ce_inventario_eletronico_sobras_etiquetas_manuais").last(),
              "<update_ce_inventario_eletronico_sobras_etiquetas_manuais><id_inventario>2</id_inventario>"
              "<numero_etiqueta_manual>21</numero_etiqueta_manual></update_ce_inventario_eletronico_sobras_etiquetas_manuais>");
    EXPECT_EQ(coluna(w->cdsCE_Inventario_Item_Sobras_Etiquetas_Manuais, "Numero_Etiqueta_Manual"), QStringList({"22"}));
}

TEST_F(AjustesInventario, Sobras_WithoutAnOpenInventory_SendsNothing)
{
    // With a final date on inventory 2, both inventories of the fixture are closed. This is done
    // before the window opens, so it never sees an open one.
    session.server.exec("UPDATE CE_Inventario SET Data_Final = '2024-04-01 18:00:00' WHERE ID_Inventario = 2;");
    auto w = abrir<TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais>();
    EXPECT_TRUE(w->cdsCE_Inventario_Item_Sobras_Etiquetas_Manuais.isEmpty());
    typeText(w->edtEtiqueta, "30");
    typeText(w->edtNumero_de_Lote, "A000123");
    typeText(w->edtDescricao_Lote, "BOBINA");
    typeText(w->edtQuantidade, "1");
    // These four fields are enough to pass the required check. The absence of an open inventory is
    // reported after the Yes, and without sending a command.
    messages.expect(Confirmation, "Tem Certeza que Deseja Adicionar à Etiqueta Nº 30 Como Sobra?", Answer::Yes)
        .expect(Information, "Não Há Nenhum Inventário em Andamento Nesta Unidade!!!");
    click(w->btnAdicionar);
    messages.verify();
    EXPECT_TRUE(enviados("update_ce_inventario_eletronico_sobras_etiquetas_manuais").isEmpty());
}

TEST_F(AjustesInventario, TheThreeWindowsOpenFromTheRegistry)
{
    for (const char *nome : {"TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados",
                             "TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais",
                             "TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais"}) {
        // A new set of expectations for each name, so one window's handler cannot answer for
        // another.
        Modals modals;
        bool aberta = false;
        // Must be registered before the open below. The handler notes that the window came up and
        // closes it with reject.
        modals.expect(QString::fromLatin1(nome), [&](QWidget &w) {
            aberta = true;
            reject(w);
        });
        vx::WindowRegistry::instance().open(QString::fromLatin1(nome), &session.main());
        // Catches a name that the registry opens nothing for, in which case the handler never
        // runs.
        EXPECT_TRUE(aberta) << nome;
    }
}

} // namespace
