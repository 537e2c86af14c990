// Manual inventories: the register, the keying of counted lots (the lot checks, the exact
// insert command, the server's refusal, the open inventories offered) and the comparison with
// the stock (the exact commands, the checks in order, the list's ordering and the report).

#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"
#include "client/stock/UfrmCE_Inventario_Manual.h"
#include "client/stock/UfrmCE_Inventario_Manual_Comparar_Inventario_Estoque.h"
#include "client/stock/UfrmCE_Inventario_Manual_Item.h"

#include "platform/dataset/Field.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace inventario_manual_teste {

// Company 1 has the open manual inventories 4 and 5 and the closed inventory 1; inventory 6
// is open in company 2. Lots of company 1 (product type 12: group 1, subgroup 2): A000123
// with 1.234,5 t at location 3, W000123, A000124 without balance, A000125 already counted in
// inventory 4 (3 t at location 4) and B1234567 with 2 t and no location.
const QString kFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa) VALUES (1, '111'), (2, '222');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (5, 'Ana', 'ana');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF) VALUES (10, 1, 'Própria', '111'), (11, 1, 'Usiminas', '333');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Planos'), (2, 'Longos'), (6, 'Sucata');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, ID_Grupo_Produto, Descricao_SubGrupo_Produto) VALUES (2, 1, 'Bobinas'), (3, 2, 'Tubos');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (12, 1, 1, 2, 'Bobina Fria'), (13, 1, 1, 2, 'Bobina Quente');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 12);
INSERT INTO CE_Localizacao (ID_Localizacao, ID_Empresa, Descricao_Localizacao) VALUES (3, 1, 'RUA 3'), (4, 1, 'RUA 4');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor) VALUES
  (1, 'A', 123, 1, 'BOBINA 2,00 X 1200   ', 10, 11), (1, 'W', 123, 1, 'BOBINA W', 10, 11), (1, 'A', 124, 1, 'BOBINA SEM SALDO', 10, 11),
  (1, 'A', 125, 1, 'CHAPA CONTADA', 10, 11), (1, 'B', 1234567, 1, 'BOBINA GRANDE', 10, 11);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES
  (1, 'A', 123, 1, 10, 3, 1234.5), (1, 'B', 1234567, 1, 10, NULL, 2), (1, 'A', 125, 1, 10, 4, 3);
INSERT INTO CE_Inventario_Manual (ID_Inventario_Manual, ID_Empresa, Descricao_do_Inventario, Data_Inicial, Data_Final) VALUES
  (1, 1, 'Anual 2023', '2023-12-01 07:00:00', '2023-12-02 18:00:00'), (4, 1, 'Galpão 1', '2024-03-20 07:00:00', NULL),
  (5, 1, 'Pátio', '2024-03-21 07:00:00', NULL), (6, 2, 'Filial', '2024-03-20 07:00:00', NULL);
INSERT INTO CE_Inventario_Manual_Item (ID_Inventario_Manual, ID_Empresa, Serie_Lote, ID_Lote, Quantidade_Inventariada,
                                       Descricao_Localizacao, ID_Entidade, Data_Lancamento) VALUES
  (4, 1, 'A', 125, 3, 'RUA 4', 5, '2024-03-20 09:00:00');
)");

// The expected insert for lot A000123, compared as one whole string, so element order matters as
// well as the values. The lot number keeps its leading zeros as keyed (000123) although the table
// holds ID_Lote 123, and the quantity goes with a decimal comma.
const QString kInserirA000123 = QStringLiteral(
    "<inserir_ce_inventario_manual_item><id_inventario_manual>4</id_inventario_manual><id_empresa>1</id_empresa>"
    "<id_entidade>5</id_entidade><serie_lote>A</serie_lote><id_lote>000123</id_lote>"
    "<quantidade_inventariada>12,5</quantidade_inventariada><descricao_localizacao>RUA 3</descricao_localizacao>"
    "</inserir_ce_inventario_manual_item>");

// Googletest builds a new fixture object for each test, so each one starts from a session of its
// own built on kFixture. That is why a test may close an inventory or add an item without
// disturbing the others.
class InventarioManual : public ::testing::Test {
protected:
    // The 1 and the 5 are the company and the user; they come back as id_empresa and id_entidade
    // in the expected commands.
    InventarioManual() : session(kFixture, 1, 5)
    {
        // The rights are given in the constructor, so they are in place before a test body opens
        // its first window.
        session.server.grant({QStringLiteral("CE_Inventario_Manual"), QStringLiteral("CE_Inventario_Manual_Item"),
                              QStringLiteral("CE_Inventario_Manual_Comparar_Inventario_Estoque")});
    }

    // The caller owns the window. Held in a local of the test body, it is destroyed before the
    // fixture's session, whose main window it was constructed with.
    template <class W> std::unique_ptr<W> abrir()
    {
        auto w = std::make_unique<W>(&session.main());
        showWindow(w.get());
        return w;
    }

    // The keying window with inventory 4 chosen.
    std::unique_ptr<TfrmCE_Inventario_Manual_Item> digitacao()
    {
        // The inventory has to be picked here because the fixture leaves two open for company 1,
        // and with two the window preselects none.
        auto w = abrir<TfrmCE_Inventario_Manual_Item>();
        escolher(w->RxDBLkpID_Inventario_Manual, "Galpão 1");
        click(w->btnIncluir);
        return w;
    }

    // Typing alone does not run the lot checks; leaving the field does. A test that expects a
    // message must therefore register it before calling this. Use it on an empty lot field; where
    // a lot is still standing there, the tests call replaceText instead.
    void digitarLote(TfrmCE_Inventario_Manual_Item &w, const QString &lote)
    {
        typeText(w.edtNumero_Lote, lote);
        leave(w.edtNumero_Lote);
    }

    // The list covers the whole session up to the call and is in sending order, so a test that
    // sends several commands compares them all at once.
    QStringList enviados(const QString &nome) { return comandosEnviados(session.server, nome); }

    // Reads the server's data directly, so a check does not depend on what a window shows.
    QString servidor(const QString &sql) { return session.server.value(sql); }

    // Declared first, so it is built before messages and modals and destroyed after them.
    ClientSession session;
    Messages messages;
    Modals modals;
};

// Returns the entries in the order shown, so comparing the result checks the order as well as the
// content.
QStringList itens(const QComboBox *combo)
{
    QStringList lista;
    for (int i = 0; i < combo->count(); ++i)
        lista << combo->itemText(i);
    return lista;
}

// ---------------------------------------------------------------- register

TEST_F(InventarioManual, Cadastro_ListsTheCompanysInventories_NewOneTakesTheCompany)
{
    // The handler has to be registered before the window is opened below, since it works the
    // window while it is up. The closing reject ends the window.
    modals.expect<TfrmCE_Inventario_Manual>("TfrmCE_Inventario_Manual", [&](TfrmCE_Inventario_Manual &w) {
        EXPECT_EQ(w.windowTitle(), "Inventário Manual");
        // The register also lists the closed inventory 1, which the keying and comparison windows
        // leave out. Inventory 6 is missing because it belongs to company 2.
        EXPECT_EQ(coluna(w.cdsCE_Inventario_Manual, "Descricao_do_Inventario"), QStringList({"Anual 2023", "Galpão 1", "Pátio"}));
        EXPECT_TRUE(find<vx::DBEdit>(&w, "dbedtID_Inventario_Manual")->isReadOnly());
        click(&w, "btnIncluir");
        typeText(&w, "dbedtDescricao_do_Inventario", "Contagem Marco");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
        w.reject();
    });
    vx::WindowRegistry::instance().open("TfrmCE_Inventario_Manual", nullptr);
    // Only the description was typed, so the company 1 stored here was filled in without the user.
    EXPECT_EQ(servidor("SELECT ID_Empresa FROM CE_Inventario_Manual WHERE Descricao_do_Inventario = 'Contagem Marco'"), "1");
}

// ---------------------------------------------------------------- keying

TEST_F(InventarioManual, Digitacao_OffersTheOpenInventoriesOfTheCompany_ASingleOneIsPreselected)
{
    auto w = abrir<TfrmCE_Inventario_Manual_Item>();
    EXPECT_EQ(w->windowTitle(), "Digitação Inventário Manual");
    // Of the four inventories in the fixture, 1 drops out because it has a final date and 6
    // because it is of company 2.
    EXPECT_EQ(itens(w->RxDBLkpID_Inventario_Manual), QStringList({"Galpão 1", "Pátio"}));
    EXPECT_TRUE(w->RxDBLkpID_Inventario_Manual->isEnabled());
    EXPECT_EQ(w->Inventario_Selecionado(), 0) << "two open inventories: the user chooses";
    // The first window goes away before the data changes, so the next one opens on the new state.
    w.reset();

    // Giving inventory 5 a final date closes it and leaves 4 as the single open one of company 1,
    // which is the case for preselection.
    session.server.exec(QStringLiteral("UPDATE CE_Inventario_Manual SET Data_Final = '2024-03-22 18:00:00' WHERE ID_Inventario_Manual = 5;"));
    modals.expect<TfrmCE_Inventario_Manual_Item>("TfrmCE_Inventario_Manual_Item", [](TfrmCE_Inventario_Manual_Item &u) {
        EXPECT_EQ(u.Inventario_Selecionado(), 4);
        EXPECT_EQ(u.RxDBLkpID_Inventario_Manual->currentText(), "Galpão 1");
    });
    vx::WindowRegistry::instance().open("TfrmCE_Inventario_Manual_Item", nullptr);
}

TEST_F(InventarioManual, Digitacao_LotInUpperCase_ShowsDescriptionAndBalance_AsksTheBalanceOfTheLotAsKeyed)
{
    auto w = digitacao();
    digitarLote(*w, "a000123");
    EXPECT_EQ(w->edtNumero_Lote->text(), "A000123");
    // The stored description ends in three spaces; the window shows it trimmed.
    EXPECT_EQ(w->edtDescricao_Lote->text(), "BOBINA 2,00 X 1200");
    // The balance 1234.5 is shown with a point for thousands, a decimal comma and three decimals.
    EXPECT_EQ(w->edtSaldo_Atual_Lote->text(), "1.234,500");
    EXPECT_TRUE(w->edtDescricao_Localizacao->hasFocus());
    // The keyed lot is split after its first character: A000123 gives series A and number 000123,
    // with the zeros kept. Comparing the whole list also proves that a single balance request went
    // out for the lot.
    EXPECT_EQ(enviados("retornar_saldos_em_estoque"),
              QStringList({"<retornar_saldos_em_estoque><id_empresa>1</id_empresa><id_entidade>5</id_entidade>"
                           "<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>9999,999</saldo_atual_menor_que>"
                           "<serie_lote>A</serie_lote><id_lote>000123</id_lote></retornar_saldos_em_estoque>"}));
}

TEST_F(InventarioManual, Digitacao_LotChecks)
{
    auto w = digitacao();

    // Series W is refused without a message; the focus stays on the lot.
    digitarLote(*w, "w000123");
    EXPECT_EQ(w->edtNumero_Lote->text(), "W000123");
    EXPECT_TRUE(w->edtNumero_Lote->hasFocus());
    // The fixture does hold lot W 123, described as BOBINA W, so the blank description shows that
    // the series is what stops it and not a missing lot.
    EXPECT_EQ(w->edtDescricao_Lote->text(), "");
    EXPECT_TRUE(messages.shown().isEmpty());

    // A000125 already has an item in inventory 4, the one chosen by digitacao.
    messages.expect(Information, "Lote já foi informado anteriormente");
    // The refused W000123 is still in the field, so the text is replaced and not typed after it.
    replaceText(w->edtNumero_Lote, "A000125");
    leave(w->edtNumero_Lote);
    messages.verify();
    // Unlike series W, which leaves the text standing, this refusal empties the field.
    EXPECT_EQ(w->edtNumero_Lote->text(), "");
    EXPECT_TRUE(w->edtNumero_Lote->hasFocus());

    // This lot exists but has no balance row. It is accepted with 0,000, unlike A000999 below,
    // which has no lot row at all and is refused.
    digitarLote(*w, "A000124");
    EXPECT_EQ(w->edtDescricao_Lote->text(), "BOBINA SEM SALDO");
    EXPECT_EQ(w->edtSaldo_Atual_Lote->text(), "0,000");

    messages.expect(Information, "Lote informado não localizado");
    replaceText(w->edtNumero_Lote, "A000999");
    leave(w->edtNumero_Lote);
    messages.verify();
    EXPECT_EQ(w->edtNumero_Lote->text(), "");
    // The description of A000124 from the previous entry must not stay beside an emptied lot
    // field.
    EXPECT_EQ(w->edtDescricao_Lote->text(), "");
    EXPECT_TRUE(w->edtNumero_Lote->hasFocus());

    // A seven-digit lot number fits and is read whole; Enter moves on as Tab.
    typeText(w->edtNumero_Lote, "b1234567");
    pressKey(w->edtNumero_Lote, Qt::Key_Return);
    EXPECT_EQ(w->edtNumero_Lote->text(), "B1234567");
    EXPECT_EQ(w->edtDescricao_Lote->text(), "BOBINA GRANDE");
    EXPECT_EQ(w->edtSaldo_Atual_Lote->text(), "2,000");
    EXPECT_TRUE(w->edtDescricao_Localizacao->hasFocus());
}

TEST_F(InventarioManual, Digitacao_Saving_SendsTheExactCommand_StoresTheItem_StartsTheNextEntry)
{
    auto w = digitacao();
    digitarLote(*w, "A000123");
    typeText(w->edtDescricao_Localizacao, "RUA 3");
    typeText(w->edtQuantidade_Inventariada, "12,5");
    // Leaving the quantity is what starts the save, so the question has to be expected before that
    // step; no button is pressed.
    messages.expect(Confirmation, "Confirma a Inclusão do Registro?", Answer::Yes);
    leave(w->edtQuantidade_Inventariada);
    messages.verify();
    EXPECT_EQ(enviados("inserir_ce_inventario_manual_item"), QStringList({kInserirA000123}));
    // The text of the command has become numbers on the server: 12,5 is stored as 12.5, and lot
    // 000123 is found as 123. The final 5 is the session's user.
    EXPECT_EQ(servidor("SELECT Quantidade_Inventariada || '|' || Descricao_Localizacao || '|' || ID_Entidade FROM CE_Inventario_Manual_Item "
                       "WHERE ID_Inventario_Manual = 4 AND Serie_Lote = 'A' AND ID_Lote = 123"),
              "12.5|RUA 3|5");
    EXPECT_EQ(w->edtNumero_Lote->text(), "");
    EXPECT_EQ(w->edtDescricao_Localizacao->text(), "");
    EXPECT_TRUE(w->edtQuantidade_Inventariada->isEmpty());
    EXPECT_TRUE(w->edtNumero_Lote->hasFocus());
    EXPECT_EQ(w->Inventario_Selecionado(), 4) << "the next entry keeps the inventory";

    // The lot is now keyed in inventory 4.
    messages.expect(Information, "Lote já foi informado anteriormente");
    // The same lot passed at the start of this test. Its refusal now shows that the check sees
    // items saved since the window was opened.
    digitarLote(*w, "A000123");
    messages.verify();
}

TEST_F(InventarioManual, Digitacao_RefusalShowsTheServersText_ClearsTheLot)
{
    auto w = digitacao();
    digitarLote(*w, "A000123");
    typeText(w->edtDescricao_Localizacao, "RUA 3");
    typeText(w->edtQuantidade_Inventariada, "12,5");
    // The inventory was closed meanwhile.
    session.server.exec(QStringLiteral("UPDATE CE_Inventario_Manual SET Data_Final = '2024-03-22 18:00:00' WHERE ID_Inventario_Manual = 4;"));
    messages.expect(Confirmation, "Confirma a Inclusão do Registro?", Answer::Yes)
        .expect(Information, "Inventário Manual 4 não está aberto nesta empresa.");
    leave(w->edtQuantidade_Inventariada);
    messages.verify();
    // The entry is cleared after a refusal too, so the user has to key the lot again.
    EXPECT_EQ(w->edtNumero_Lote->text(), "");
    EXPECT_EQ(w->edtDescricao_Lote->text(), "");
    EXPECT_EQ(w->edtSaldo_Atual_Lote->text(), "");
    // The one remaining item is A000125 from the fixture; the refused insert stored nothing.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Inventario_Manual_Item"), "1");
}

TEST_F(InventarioManual, Digitacao_ZeroQuantityKeepsTheFocus_NoInventorySendsNothing)
{
    auto w = digitacao();
    digitarLote(*w, "A000123");
    typeText(w->edtQuantidade_Inventariada, "0");
    // A zero counts as no quantity: the field is emptied and keeps the focus, and the confirmation
    // question is not asked.
    leave(w->edtQuantidade_Inventariada);
    EXPECT_TRUE(w->edtQuantidade_Inventariada->hasFocus());
    EXPECT_TRUE(w->edtQuantidade_Inventariada->isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
    w.reset();

    // No inventory chosen.
    auto u = abrir<TfrmCE_Inventario_Manual_Item>();
    // A new entry can be started, and a lot accepted, with no inventory chosen; the lack of one is
    // reported only at saving.
    click(u->btnIncluir);
    digitarLote(*u, "A000123");
    typeText(u->edtQuantidade_Inventariada, "1");
    // The order matters: the question comes first, and the missing inventory is reported after the
    // Yes.
    messages.expect(Confirmation, "Confirma a Inclusão do Registro?", Answer::Yes).expect(Information, "Obrigatório selecionar o Inventário");
    leave(u->edtQuantidade_Inventariada);
    messages.verify();

    // No at the question leaves the entry as it is.
    typeText(u->edtQuantidade_Inventariada, "2");
    messages.expect(Confirmation, "Confirma a Inclusão do Registro?", Answer::No);
    leave(u->edtQuantidade_Inventariada);
    messages.verify();
    EXPECT_EQ(u->edtNumero_Lote->text(), "A000123");
    // Covers the whole test, as the session is the same for both windows: neither the zero, the
    // missing inventory nor the No sent an insert.
    EXPECT_TRUE(enviados("inserir_ce_inventario_manual_item").isEmpty());
}

// ---------------------------------------------------------------- comparison

TEST_F(InventarioManual, Comparacao_ChecksInOrder_AndTheCommandsByScope)
{
    auto w = abrir<TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque>();
    EXPECT_EQ(w->windowTitle(), "Comparar Inventário Manual com Estoque");
    EXPECT_EQ(itens(w->RxDBLkpID_Inventario_Manual), QStringList({"Galpão 1", "Pátio"}));
    // Group 6, Sucata, is in the fixture but is not offered. The order follows the group ids; by
    // name, Longos would come first.
    EXPECT_EQ(itens(w->dblkpCE_Grupo_Produto), QStringList({"Planos", "Longos"}));
    // The type stays disabled until a subgroup is chosen, as checked further down.
    EXPECT_FALSE(w->dblkpTipo_Produto->isEnabled());

    // Each click stops at the first condition not met, so the fields are filled one at a time to
    // reach the next message: inventory, then group, then ordering.
    messages.expect(Information, "Obrigatório selecionar o Inventário");
    click(w->btnComparar_Inventario);
    messages.verify();
    escolher(w->RxDBLkpID_Inventario_Manual, "Galpão 1");
    messages.expect(Information, "Obrigatório selecionar o grupo do produto !");
    click(w->btnComparar_Inventario);
    messages.verify();
    escolher(w->dblkpCE_Grupo_Produto, "Planos");
    // Index -1 leaves no ordering chosen, which is needed to reach the third check.
    w->rgOrdenacao->setItemIndex(-1);
    messages.expect(Information, "Obrigatório informar a ordenação do relatório");
    click(w->btnComparar_Inventario);
    messages.verify();
    // None of the three refused clicks got as far as the server.
    EXPECT_TRUE(enviados("comparar_estoque_atual_com_inventario_manual").isEmpty());
    w->rgOrdenacao->choose(0);

    // Runs one accepted comparison with the scope chosen at that moment. Both the question and the
    // preview are registered before the click, and both are verified on every call. The preview's
    // handler is empty because this test is about the commands and not the report.
    const auto comparar = [&] {
        messages.expect(Confirmation, "Iniciar a comparação do inventário com o estoque atual?", Answer::Yes);
        modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &) {});
        click(w->btnComparar_Inventario);
        messages.verify();
        modals.verify();
    };
    // Group alone.
    comparar();
    // Group, subgroup and type.
    escolher(w->dblkpCE_SubGrupo_Produto, "Bobinas");
    EXPECT_TRUE(w->dblkpTipo_Produto->isEnabled());
    // Both types of the fixture belong to group 1 and subgroup 2, the pair chosen here.
    EXPECT_EQ(itens(w->dblkpTipo_Produto), QStringList({"Bobina Fria", "Bobina Quente"}));
    escolher(w->dblkpTipo_Produto, "Bobina Fria");
    comparar();
    // A location sends no group, subgroup or type.
    escolher(w->dbLkpLocalizacao, "RUA 3");
    comparar();
    // No at the question sends nothing.
    messages.expect(Confirmation, "Iniciar a comparação do inventário com o estoque atual?", Answer::No);
    click(w->btnComparar_Inventario);
    messages.verify();

    // Three accepted comparisons give three commands, in the order they were run; the comparison
    // answered with No adds no fourth.
    EXPECT_EQ(enviados("comparar_estoque_atual_com_inventario_manual"),
              QStringList({"<comparar_estoque_atual_com_inventario_manual><id_inventario>4</id_inventario><id_grupo_produto>1</id_grupo_produto>"
                           "<id_empresa>1</id_empresa></comparar_estoque_atual_com_inventario_manual>",
                           "<comparar_estoque_atual_com_inventario_manual><id_inventario>4</id_inventario><id_grupo_produto>1</id_grupo_produto>"
                           "<id_subgrupo_produto>2</id_subgrupo_produto><id_tipo_produto>12</id_tipo_produto><id_empresa>1</id_empresa>"
                           "</comparar_estoque_atual_com_inventario_manual>",
                           "<comparar_estoque_atual_com_inventario_manual><id_inventario>4</id_inventario><id_localizacao>3</id_localizacao>"
                           "<id_empresa>1</id_empresa></comparar_estoque_atual_com_inventario_manual>"}));

    // Changing the group empties the subgroup and the type.
    escolher(w->dblkpCE_Grupo_Produto, "Longos");
    EXPECT_EQ(w->dblkpCE_SubGrupo_Produto->currentIndex(), -1);
    EXPECT_EQ(w->dblkpTipo_Produto->currentIndex(), -1);
}

TEST_F(InventarioManual, Comparacao_ByLocation_LotsWithoutOneFirst_ReportTitlesAndTotals)
{
    auto w = abrir<TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque>();
    escolher(w->RxDBLkpID_Inventario_Manual, "Galpão 1");
    escolher(w->dblkpCE_Grupo_Produto, "Planos");
    escolher(w->dblkpCE_SubGrupo_Produto, "Bobinas");
    escolher(w->dblkpTipo_Produto, "Bobina Fria");
    // Option 1 orders by location, as the report's subtitle confirms below.
    w->rgOrdenacao->choose(1);
    messages.expect(Confirmation, "Iniciar a comparação do inventário com o estoque atual?", Answer::Yes);
    modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &p) {
        EXPECT_TRUE(p.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(p.cbZoom->currentText(), "Largura da página");
        const vx::report::Page &pagina = p.model().page(0);
        EXPECT_EQ(pagina.text("qrlTitulo"), "Lista de Inventário Manual");
        // The subtitle joins group and type; the chosen subgroup, Bobinas, does not appear in it.
        EXPECT_EQ(pagina.text("qrlGrupo_Tipo"), "Planos - Bobina Fria");
        EXPECT_EQ(pagina.text("qrlOrdenacao"), "Ordenado por : Localização");
        // B1234567 has no location and comes first, followed by RUA 3 and RUA 4. By lot number it
        // would be last, so this sequence can be told apart from the ordering by lot.
        EXPECT_EQ(pagina.texts("qrdbLote"), QStringList({"B1234567", "A000123", "A000125"}));
        EXPECT_EQ(pagina.texts("qrdbQuantidade_Estoque"), QStringList({"2,000", "1.234,500", "3,000"}));
        // Lots in stock that were not counted are listed with 0,000. Only A000125 has an item in
        // inventory 4, with 3 both counted and in stock.
        EXPECT_EQ(pagina.texts("qrdbQuantidade_Inventario"), QStringList({"0,000", "0,000", "3,000"}));
        EXPECT_EQ(pagina.texts("qrdbNome_Almoxarifado"), QStringList({"Matéria-Prima", "Matéria-Prima", "Matéria-Prima"}));
        EXPECT_EQ(pagina.text("qrlTOTAL"), "TOTAL:");
        // 2 + 1.234,5 + 3 = 1.239,5 in stock, against 0 + 0 + 3 = 3 counted.
        EXPECT_EQ(pagina.text("qrlTotal_Estoque"), "1.239,500");
        EXPECT_EQ(pagina.text("qrlTotal_Inventario"), "3,000");
    });
    click(w->btnComparar_Inventario);
    messages.verify();
    modals.verify();
    EXPECT_EQ(coluna(w->cdsLista_de_Inventario, "Descricao_Localizacao"), QStringList({"", "RUA 3", "RUA 4"}));
    // The owner is third party 10, Própria; the supplier of the same lots, 11, must not show up
    // here.
    EXPECT_EQ(coluna(w->cdsLista_de_Inventario, "Proprietario_do_Lote"), QStringList({"Própria", "Própria", "Própria"}));
}

TEST_F(InventarioManual, Comparacao_EmptyReplyPrintsAnEmptyList)
{
    auto w = abrir<TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque>();
    // Inventory 5 has no items and no lot of the fixture is in group Longos, so there is nothing
    // on either side to compare.
    escolher(w->RxDBLkpID_Inventario_Manual, "Pátio");
    escolher(w->dblkpCE_Grupo_Produto, "Longos");
    w->rgOrdenacao->choose(2);
    messages.expect(Confirmation, "Iniciar a comparação do inventário com o estoque atual?", Answer::Yes);
    modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &p) {
        // An ASSERT here leaves only the handler, which is enough to keep page 0 from being read
        // when there is no page. The one page is still expected with an empty list.
        ASSERT_EQ(p.model().pageCount(), 1);
        const vx::report::Page &pagina = p.model().page(0);
        EXPECT_EQ(pagina.text("qrlOrdenacao"), "Ordenado por : Número do Lote");
        EXPECT_TRUE(pagina.texts("qrdbLote").isEmpty());
        // The total is printed as zero and not left blank when there are no rows.
        EXPECT_EQ(pagina.text("qrlTotal_Estoque"), "0,000");
    });
    click(w->btnComparar_Inventario);
    messages.verify();
    EXPECT_TRUE(w->cdsLista_de_Inventario.isEmpty());
}

} // namespace inventario_manual_teste
