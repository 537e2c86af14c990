// The invoice item window, its lengths list and the import data window: the types an item may
// take and the rate request, what a generated item keeps, the item value and unit, the
// refusals with their messages, the volumes command after a delete, the import data checks,
// and the apply's row checks behind them.

#include "client/invoicing/UfrmFA_Nota_Fiscal_Dados_Importacao.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal_Item.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal_Item_Comprimento.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

using namespace vx::test;

namespace {

// Company 1, series 1. Invoice 101 (status 1, CFOPs 5101, typed by hand): item 1 of type 12
// (102 S, paired with 11 = 101 S), item 2 of type 24 (124 S, in no pair). Invoice 102 (status 1,
// from loading 7): item 1 of type 11 with two lengths. Invoice 103 (status 2): one item.
// Invoice 104 (status 7, CFOPs 3102): an import item. Types 21 (201 S) and 94 (949 S) are
// free-price types.
const QString kItemNFFixture = QStringLiteral(R"(
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1');
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil'), (54, 'Argentina');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Nome_Estado, Sigla_Estado) VALUES (55, 35, 'São Paulo', 'SP'), (55, 41, 'Paraná', 'PR'),
  (54, 1, 'Buenos Aires', 'BA');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida) VALUES
  (1, 11, '101', 'S', 'Venda de produção'), (1, 12, '102', 'S', 'Revenda'), (1, 21, '201', 'S', 'Devolução de compra'),
  (1, 94, '949', 'S', 'Outra saída'), (1, 24, '124', 'S', 'Industrialização');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, CFOPS_NF_Fat, ID_Carregamento) VALUES
  (1, 101, 1, 500, 1, '5101', NULL), (1, 102, 1, 500, 1, '5101', 7), (1, 103, 1, 500, 2, '5101', NULL), (1, 104, 1, 500, 7, '3102', NULL);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Carregamento,
                                 ID_Carregamento_Item, ID_Produto_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat,
                                 Quantidade_Bruta_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, IPI_Aliquota_Item_Fat,
                                 ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat) VALUES
  (1, 101, 1, 1, 12, NULL, NULL, 1, 'BOBINA', 'TON', 2, 2.05, 100, 200, 5, 18, 0),
  (1, 101, 2, 1, 24, NULL, NULL, 1, 'CHAPA', 'TON', 1, 1.01, 50, 50, 0, 12, 0),
  (1, 102, 1, 1, 11, 7, 1, 1, 'TIRAS', 'PCS', 1.2, 1.215, 30, 1200, 5, 18, 0),
  (1, 103, 1, 1, 11, NULL, NULL, 1, 'BOBINA', 'TON', 1, 1.01, 1000, 1000, 0, 18, 0),
  (1, 104, 1, 1, 12, NULL, NULL, 1, 'BOBINA IMPORTADA', 'TON', 5, 5, 800, 4000, 0, 18, 0);
INSERT INTO FA_Nota_Fiscal_Item_Comprimento (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Comprimento_Nota_Fiscal_Item,
                                             Qtde_Compr_Nota_Fiscal_Item, Codigo_Unidade) VALUES
  (1, 1, 102, 1, 2000, 25, 'PCS'), (1, 1, 102, 1, 3000, 15, 'PCS');
)");

// Each test starts with its own session holding the fixture rows. A test opens a window on one of
// the four invoices, drives it through its widgets by name, then reads the result in three places:
// the window's dataset for values not yet saved, the database for saved ones, and the recorded
// commands for what was sent.
class ItemNF : public RegistroTeste {
protected:
    // Behaviour 52 is granted before a window exists, because the item window keeps its buttons
    // disabled without it. The one test about the missing right deletes this grant again.
    ItemNF() : RegistroTeste(kItemNFFixture) { session.server.grant({QStringLiteral("FA_Nota_Fiscal")}, {52}); }

    // The caller owns the window, so it goes away at the end of the scope and a loop gets a fresh
    // one on each pass. Item 0 matches no row of the fixture and serves the tests that only need
    // the invoice.
    std::unique_ptr<TfrmFA_Nota_Fiscal_Item> abrirItem(int nota, int item = 0)
    {
        auto w = std::make_unique<TfrmFA_Nota_Fiscal_Item>(&session.main());
        // The key, the third party and the direction are set before the window is shown, so that
        // they are in place for whatever it loads on showing. The key runs series, invoice, item,
        // with the series fixed at 1.
        w->keyNota_Fiscal_Item = {1, nota, item};
        w->ID_Terceiro = 500;
        w->Entrada_Saida = QStringLiteral("S");
        showWindow(w.get());
        return w;
    }

    // Reads the dataset and not the widget, so a test can see a value that the window calculated
    // or cleared while the row is still being edited.
    static QString campoItem(TfrmFA_Nota_Fiscal_Item &w, const char *nome)
    {
        return w.cdsFA_Nota_Fiscal_Item.fieldByName(QString::fromLatin1(nome))->asString();
    }

    // The prefix includes the closing bracket, so only a root with exactly this name matches and a
    // longer name that begins the same way does not. The texts stay in the order in which they
    // were recorded.
    QStringList enviados(const QString &raiz)
    {
        QStringList out;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1Char('<') + raiz + QLatin1Char('>')))
                out << c;
        return out;
    }
};

// Blank entries are skipped, so an empty choice in the list does not count as an operation. The
// order of the combo is kept, and comparisons therefore check the sorting too.
QStringList itensCombo(QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        if (!combo->itemText(i).isEmpty())
            out << combo->itemText(i);
    return out;
}

// ---- Types and rates ----

TEST_F(ItemNF, PairedType_OffersItsPairAndSwitchingAsksTheRatesKeepingAZeroRate)
{
    auto w = abrirItem(101, 1);
    // Item 1 has type 12, and the window works out the pair in both directions: 12 brings 11 with
    // it. The combo lists the two by description, so Revenda (12) comes before Venda de produção
    // (11).
    EXPECT_EQ(w->IDS_Entrada_Saida_Validos, QVector<int>({11, 12}));
    EXPECT_TRUE(w->lkpID_Entrada_Saida->isEnabled());
    EXPECT_EQ(itensCombo(w->lkpID_Entrada_Saida), QStringList({QStringLiteral("Revenda"), QStringLiteral("Venda de produção")}));

    // The answer has to be ready before the type is switched, since the choice itself sends the
    // request. Its rates are ICMS 12,00 against the 18 on the item, and IPI 0 against the 5 on the
    // item.
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"),
                         QStringLiteral("<retornar_aliquotas><aliquota_icms>12,00</aliquota_icms><aliquota_ipi>0</aliquota_ipi>"
                                        "<perc_reducao_icms>0</perc_reducao_icms></retornar_aliquotas>"));
    // Drops what was sent while the window opened, so the exact comparison below covers only what
    // the switch sends.
    session.server.clearRecords();
    click(w.get(), "btnAlterar");
    escolher(w->lkpID_Entrada_Saida, QStringLiteral("Venda de produção"));
    // Exactly one request goes out, and it carries the newly chosen type 11, not the stored 12.
    // The destination 500 is the ID_Terceiro given to the window in abrirItem; the origin and the
    // two other ids go as 0.
    EXPECT_EQ(enviados(QStringLiteral("retornar_aliquotas")),
              QStringList({QStringLiteral("<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>1</id_produto><terceiro_origem>0"
                                          "</terceiro_origem><terceiro_destino>500</terceiro_destino><id_entrada_saida>11</id_entrada_saida>"
                                          "<id_origem_compra>0</id_origem_compra><id_destino_venda>0</id_destino_venda></retornar_aliquotas>")}));
    EXPECT_EQ(campoItem(*w, "ICMS_Aliquota_Item_Fat"), QStringLiteral("12"));
    EXPECT_EQ(campoItem(*w, "IPI_Aliquota_Item_Fat"), QStringLiteral("5")) << "a \"0\" leaves the rate";
    // After the switch to 11 the pair is still complete, so the user can go back to 12.
    EXPECT_EQ(w->IDS_Entrada_Saida_Validos, QVector<int>({11, 12}));
}

TEST_F(ItemNF, TypeInNoPair_CannotChange)
{
    // Type 24 gives an empty list of valid types, which disables the combo. The combo still holds
    // the item's own operation, so its description remains readable.
    auto w = abrirItem(101, 2);
    EXPECT_TRUE(w->IDS_Entrada_Saida_Validos.isEmpty());
    EXPECT_FALSE(w->lkpID_Entrada_Saida->isEnabled());
    EXPECT_EQ(itensCombo(w->lkpID_Entrada_Saida), QStringList({QStringLiteral("Industrialização")}));
}

// ---- Generated items ----

TEST_F(ItemNF, GeneratedItem_QuantitiesReadOnlyPriceOnlyForFreePriceTypes)
{
    // All three types run on the same item from loading 7, so the type is the only thing that
    // differs. Quantities stay locked in each case; the price opens for 21 and 94 and stays locked
    // for 11.
    const struct {
        int tipo;
        bool precoEditavel;
    } casos[] = {{21, true}, {94, true}, {11, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        // Invoice 102 has a single item, so filtering by invoice alone is enough. The update comes
        // before the window opens, because the window must load the new type.
        session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = %1 WHERE ID_Nota_Fiscal = 102;").arg(c.tipo));
        auto w = abrirItem(102, 1);
        EXPECT_TRUE(w->dbcalcQuantidade_Item_Fat->isReadOnly());
        EXPECT_TRUE(w->dbcalcQuantidade_Bruta_Item_Fat->isReadOnly());
        EXPECT_EQ(!w->dbcalcPreco_Unitario_Item_Fat->isReadOnly(), c.precoEditavel);
    }
    // The counterpart: type 12 is not a free-price type either, yet quantity and price are open
    // here because the item was typed by hand and has no loading.
    auto manual = abrirItem(101, 1);
    EXPECT_FALSE(manual->dbcalcQuantidade_Item_Fat->isReadOnly());
    EXPECT_FALSE(manual->dbcalcPreco_Unitario_Item_Fat->isReadOnly());
}

// ---- Item value and unit ----

TEST_F(ItemNF, ItemValue_PiecesElseQuantity_AndTheUnitOnConfirm)
{
    // With 3 pieces the value is 3 x 10 = 30 and the unit becomes PCS. Without pieces it is 2,5 x
    // 10 = 25 in TON. With a price of 0 nothing is calculated and the earlier value stays.
    const struct {
        const char *pecas, *preco, *valor, *unidade;
    } casos[] = {{"3", "10", "30", "PCS"}, {"", "10", "25", "TON"}, {"", "0", nullptr, "TON"}}; // none: left as it was
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.pecas) + "/" + c.preco);
        auto w = abrirItem(101, 1);
        // Read anew in each pass, because the cases share one row and each confirm changes it. By
        // the third case the value is no longer the 200 of the fixture.
        const QString antes = campoItem(*w, "Valor_Item_Fat");
        click(w.get(), "btnAlterar");
        replaceText(w.get(), QStringLiteral("dbcalcQuantidade_Item_Fat"), QStringLiteral("2,5"));
        // Leaving each field hands its text over before the next is typed. The value is checked
        // below while the row is still in edit, so it must come from leaving the fields and not
        // from the confirm.
        leave(w->dbcalcQuantidade_Item_Fat);
        replaceText(w.get(), QStringLiteral("dbedtQtde_Pecas_Item_Fat"), QString::fromLatin1(c.pecas));
        leave(w->dbedtQtde_Pecas_Item_Fat);
        replaceText(w.get(), QStringLiteral("dbcalcPreco_Unitario_Item_Fat"), QString::fromLatin1(c.preco));
        leave(w->dbcalcPreco_Unitario_Item_Fat);
        EXPECT_EQ(campoItem(*w, "Valor_Item_Fat"), c.valor ? QString::fromLatin1(c.valor) : antes);
        // The unit is settled by the confirm, so it is read from the saved row. The row starts as
        // TON, turns to PCS in the first case and has to return to TON in the second.
        click(w.get(), "btnconfirmar");
        EXPECT_EQ(servidor(QStringLiteral("SELECT Codigo_Unidade FROM FA_Nota_Fiscal_Item WHERE ID_Nota_Fiscal = 101 AND ID_Nota_Fiscal_Item = 1")),
                  QString::fromLatin1(c.unidade));
    }
}

TEST_F(ItemNF, HandTypedItem_NewItemTakesAnyExitTypeAndTheNextNumber)
{
    // The window opens on an item of type 12, whose combo would offer only the pair. Inserting
    // lifts that limit and brings in the five operations of the fixture, all of them exits.
    auto w = abrirItem(101, 1);
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->lkpID_Entrada_Saida->isEnabled());
    EXPECT_EQ(itensCombo(w->lkpID_Entrada_Saida).size(), 5) << "every exit operation of the company";
    escolher(w->lkpID_Entrada_Saida, QStringLiteral("Revenda"));
    typeText(w.get(), QStringLiteral("dbedtDescricao_Item_Fat"), QStringLiteral("SUCATA"));
    replaceText(w.get(), QStringLiteral("dbcalcQuantidade_Item_Fat"), QStringLiteral("1,5"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // Invoice 101 already has items 1 and 2, so the new one gets 3. No pieces were typed, which
    // gives TON, and the stock company is filled in without the user entering it.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Nota_Fiscal_Item || '|' || ID_Entrada_Saida || '|' || Codigo_Unidade || '|' || ID_Empresa_do_Estoque "
                                      "FROM FA_Nota_Fiscal_Item WHERE ID_Nota_Fiscal = 101 AND Descricao_Item_Fat = 'SUCATA'")),
              QStringLiteral("3|12|TON|1"));
}

// ---- Refusals ----

TEST_F(ItemNF, Insert_RefusedOnAnIssuedInvoiceAndOnAGeneratedOne)
{
    // Status 2 alone causes this refusal, since invoice 103 has no loading. The expected message
    // is registered before the click because the box appears during it.
    auto emitida = abrirItem(103);
    messages.expect(Information, QStringLiteral("O Status da Nota Fiscal impede que o item sofra alguma alteração!"));
    click(emitida.get(), "btnIncluir");
    EXPECT_FALSE(emitida->Editando());

    // Invoice 102 has status 1, which would permit changes, so the refusal comes from its loading.
    auto gerada = abrirItem(102, 1);
    messages.expect(Information, QStringLiteral("Não é permitida a inclusão manual de itens em notas fiscais geradas a partir de "
                                                "Carregamentos ou Solicitações de Nota Fiscal!"));
    click(gerada.get(), "btnIncluir");
    EXPECT_FALSE(gerada->Editando());
}

TEST_F(ItemNF, Delete_WithLengthsRefusedWhateverTheStatus_ElseSendsTheVolumesCommand)
{
    // Status 2 would be a reason to refuse by itself. Getting the message about lengths under both
    // statuses shows that the lengths are checked before the status.
    for (const int status : {1, 2}) {
        session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = %1 WHERE ID_Nota_Fiscal = 102;").arg(status));
        auto w = abrirItem(102, 1);
        messages.expect(Information, QStringLiteral("Existem Comprimentos Vinculados a Nota Fiscal"));
        click(w.get(), "btnExcluir");
        // Verified inside the loop, so a message missing under one status cannot be made up for by
        // the other.
        messages.verify();
    }
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Item WHERE ID_Nota_Fiscal = 102")), QStringLiteral("1"));

    // Item 2 of invoice 101 has no lengths and the invoice has status 1, so neither refusal
    // applies and the delete goes on to its question.
    auto w = abrirItem(101, 2);
    session.server.clearRecords();
    messages.expect(Confirmation, QStringLiteral("Deseja Excluir este Registro?"), Answer::Yes);
    click(w.get(), "btnExcluir");
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Item WHERE ID_Nota_Fiscal = 101")), QStringLiteral("1"));
    // The command names only the series and the invoice, not the deleted item, because the volumes
    // belong to the invoice as a whole.
    EXPECT_EQ(enviados(QStringLiteral("atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf")),
              QStringList({QStringLiteral("<atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf><id_serie>1</id_serie>"
                                          "<id_nota_fiscal>101</id_nota_fiscal></atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf>")}));
    // The fixture fills neither column, so these values show that the command was carried out on
    // the server and not merely sent.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Qtde_Vol_Transportados || '|' || Especie_Vol_Transportados FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101")),
              QStringLiteral("1|VOLUME"));
}

TEST_F(ItemNF, OtherExpenses_RefusedUnlessImportOrExport)
{
    // One cent is enough to be refused on invoice 101, while 0 passes there. The same cent passes
    // on 104, whose CFOP is 3102.
    const struct {
        int nota;
        const char *despesas;
        bool recusa;
    } casos[] = {{101, "0,01", true}, {101, "0", false}, {104, "0,01", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.nota) + " " + c.despesas);
        auto w = abrirItem(c.nota, 1);
        click(w.get(), "btnAlterar");
        replaceText(w.get(), QStringLiteral("dbcalcOutras_Desp_Acess_Item_Fat"), QString::fromLatin1(c.despesas));
        if (c.recusa)
            messages.expect(Information, QStringLiteral("Não é permitido informar outras despesas acessórias para esta nota fiscal!"));
        click(w.get(), "btnconfirmar");
        messages.verify();
        // A refused confirm leaves the window in edit so that the user can correct the amount; an
        // accepted one ends the edit.
        EXPECT_EQ(w->Editando(), c.recusa);
    }
}

TEST_F(ItemNF, ImportData_OnlyForImportInvoices)
{
    auto w = abrirItem(101, 1);
    messages.expect(Information, QStringLiteral("Nota Fiscal selecionada não permite informações de Dados de Importação"));
    click(w.get(), "btnDados_Importacao");
    messages.verify();

    auto importacao = abrirItem(104, 1);
    Modals modals;
    // The handler runs while the modal window is open, that is, inside the click below, so it must
    // be registered first. It checks that the item window passes on both the invoice and its
    // status.
    modals.expect<TfrmFA_Nota_Fiscal_Dados_Importacao>("TfrmFA_Nota_Fiscal_Dados_Importacao", [](TfrmFA_Nota_Fiscal_Dados_Importacao &d) {
        EXPECT_EQ(d.ID_Nota_Fiscal, 104);
        EXPECT_EQ(d.ID_Status_Nota_Fiscal, 7);
    });
    click(importacao.get(), "btnDados_Importacao");
}

TEST_F(ItemNF, WithoutBehaviour52_NoChangesAndCtrlIDoesNothing)
{
    // Takes back the grant made by the fixture's constructor. This precedes abrirItem so that the
    // window opens without the right.
    session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 52;"));
    auto w = abrirItem(101, 1);
    for (QToolButton *b : {w->btnIncluir, w->btnExcluir, w->btnAlterar, w->btnImprimir, w->btnComprimentos})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The right is given back before the keys are tried; otherwise their silence could be put down
    // to the missing right. A second window is opened so that it starts with the right in place.
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                       "VALUES (1, 1, 52, 'S');"));
    auto comDireito = abrirItem(101, 1);
    pressKeys(comDireito.get(), QKeySequence(QStringLiteral("Ctrl+I")));
    pressKeys(comDireito.get(), QKeySequence(QStringLiteral("Ctrl+D")));
    EXPECT_FALSE(comDireito->Editando());
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Item WHERE ID_Nota_Fiscal = 101")), QStringLiteral("2"));
}

// ---- The apply's row checks ----

TEST_F(ItemNF, Server_RefusesAHandWrittenChangeOfAnIssuedInvoiceOrAGeneratedOne)
{
    // Works on the provider directly, without the item window, so the refusal can only come from
    // the server's own check of the row. Its text is the same one the window shows.
    vx::ClientDataSet ds;
    ds.bind(&session.server.connection(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"));
    ds.setCommandText(QStringLiteral("Select * From FA_Nota_Fiscal_Item Where ID_Nota_Fiscal = 103"));
    ds.open();
    QString recusa;
    ds.onReconcileError = [&](vx::ClientDataSet &, const vx::ReconcileError &e) { recusa = e.message; };
    ds.edit();
    ds.fieldByName(QStringLiteral("Preco_Unitario_Item_Fat"))->setAsString(QStringLiteral("1"));
    ds.post();
    // The change is only local after post; applyUpdates sends it. The result 1 is the one refused
    // row, and by then the handler has stored its message.
    EXPECT_EQ(ds.applyUpdates(0), 1);
    EXPECT_EQ(recusa, QStringLiteral("O Status da Nota Fiscal impede que o item sofra alguma alteração!"));

    vx::ClientDataSet gerada;
    gerada.bind(&session.server.connection(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"));
    gerada.setCommandText(QStringLiteral("Select * From FA_Nota_Fiscal_Item Where ID_Nota_Fiscal = 102"));
    gerada.open();
    // Both handlers write to the same variable. If this one did not run, the text of the first
    // refusal would still be there and the comparison below would fail, since the two messages
    // differ.
    gerada.onReconcileError = [&](vx::ClientDataSet &, const vx::ReconcileError &e) { recusa = e.message; };
    gerada.append();
    // The first pair is spelled out so that the compiler can deduce the element type; the others
    // convert to it. Item number 2 is free on invoice 102, so the refusal is not about a duplicate
    // key.
    for (const auto &[campo, valor] : {std::pair{"ID_Serie", "1"}, {"ID_Nota_Fiscal", "102"}, {"ID_Nota_Fiscal_Item", "2"}, {"ID_Empresa", "1"}})
        gerada.fieldByName(QString::fromLatin1(campo))->setAsString(QString::fromLatin1(valor));
    gerada.post();
    EXPECT_EQ(gerada.applyUpdates(0), 1);
    EXPECT_EQ(recusa, QStringLiteral("Não é permitida a inclusão manual de itens em notas fiscais geradas a partir de Carregamentos ou "
                                     "Solicitações de Nota Fiscal!"));
}

// ---- Lengths ----

TEST_F(ItemNF, Lengths_ListsTheItemsLengthsWithDeletePrintAndNavigationOnly)
{
    auto item = abrirItem(102, 1);
    Modals modals;
    // The checks sit inside the handler because isVisible is only meaningful while the window is
    // on screen.
    modals.expect<TfrmFA_Nota_Fiscal_Item_Comprimento>("TfrmFA_Nota_Fiscal_Item_Comprimento", [](TfrmFA_Nota_Fiscal_Item_Comprimento &w) {
        EXPECT_EQ(coluna(w.cdsFA_Nota_Fiscal_Item_Comprimento, QStringLiteral("Comprimento_Nota_Fiscal_Item")),
                  QStringList({QStringLiteral("2000"), QStringLiteral("3000")}));
        // Lengths cannot be typed or changed here, so these buttons are hidden and not just
        // disabled.
        for (QToolButton *b : {w.btnIncluir, w.btnAlterar, w.btnconfirmar, w.btnCancelar, w.btnFiltrar})
            EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
        EXPECT_TRUE(w.btnExcluir->isEnabled());
        EXPECT_TRUE(w.btnImprimir->isVisible());
    });
    click(item.get(), "btnComprimentos");
}

// ---- Import data ----

class DadosImportacao : public ItemNF {
protected:
    // The status is passed in by the caller and not taken from the invoice, which has status 7 in
    // the fixture. A test can thus try another status without touching the database.
    std::unique_ptr<TfrmFA_Nota_Fiscal_Dados_Importacao> abrirDI(int status)
    {
        auto w = std::make_unique<TfrmFA_Nota_Fiscal_Dados_Importacao>(&session.main());
        w->ID_Serie = 1;
        w->ID_Nota_Fiscal = 104;
        w->ID_Nota_Fiscal_Item = 1;
        w->ID_Status_Nota_Fiscal = status;
        showWindow(w.get());
        return w;
    }

    // A new row filled up to the intermediation; the clearance in São Paulo, route 1 with AFRMM.
    void preencher(TfrmFA_Nota_Fiscal_Dados_Importacao &w)
    {
        // The steps follow the dependencies of the form: the country before its state, and the
        // maritime route before the AFRMM, whose field is disabled for the air route. The form of
        // importation is left for the test to choose.
        click(&w, "btnIncluir");
        typeText(&w, QStringLiteral("dbedtDI_Numero"), QStringLiteral("2612345678"));
        replaceText(w.dbdeDI_Data_de_Registro, QStringLiteral("10/12/2026"));
        leave(w.dbdeDI_Data_de_Registro);
        typeText(&w, QStringLiteral("dbedtDesembaraco_Local"), QStringLiteral("Porto de Santos"));
        leave(w.dbedtDesembaraco_Local);
        escolher(w.dblkpDesembaraco_ID_Pais, QStringLiteral("Brasil 55"));
        escolher(w.dblkpDesembaraco_Codigo_Estado, QStringLiteral("São Paulo SP"));
        typeText(&w, QStringLiteral("dbedtCodigo_do_Exportador"), QStringLiteral("ACERIA-BA"));
        leave(w.dbedtCodigo_do_Exportador);
        escolher(w.dbcbDI_Via_Transporte_Internacional, QStringLiteral("Marítima"));
        typeText(&w, QStringLiteral("dbcalcDI_Valor_da_AFRMM"), QStringLiteral("100"));
        leave(w.dbcalcDI_Valor_da_AFRMM);
    }

    // Like campoItem, this shows unsaved values, which is how the tests see fields being cleared
    // during an edit.
    QString campoDI(TfrmFA_Nota_Fiscal_Dados_Importacao &w, const char *nome)
    {
        return w.cdsFA_Nota_Fiscal_Dados_Importacao.fieldByName(QString::fromLatin1(nome))->asString();
    }
};

TEST_F(DadosImportacao, StatusOtherThan1Or7_BrowsesButDoesNotChange)
{
    // The stored invoice has status 7, so the refusal shows that the window goes by the status it
    // was given.
    auto w = abrirDI(2);
    messages.expect(Information, QStringLiteral("Status da Nota Fiscal não permite modificações"));
    click(w.get(), "btnIncluir");
    EXPECT_FALSE(w->Editando());
}

TEST_F(DadosImportacao, Intermediation_ChecksCountryStateAndCnpjByCountry)
{
    // One unsaved row is corrected step by step. Each refused confirm leaves it in edit, so the
    // next message shows which check comes next: country and state, then a missing CNPJ, then an
    // invalid one.
    auto w = abrirDI(7);
    preencher(*w);
    escolher(w->dbcbDI_Forma_de_Importacao, QStringLiteral("Importação por Conta e Ordem"));
    EXPECT_TRUE(w->dbedtDI_CNPJ_Adquirente->isEnabled());
    // The question comes first and the checks run only after the Yes, so each attempt expects two
    // messages in this order.
    messages.expect(Confirmation, QStringLiteral("Confirma os Dados ?"), Answer::Yes)
        .expect(Information, QStringLiteral("Obrigatório Informar o País/Estado"));
    click(w.get(), "btnconfirmar");
    messages.verify();

    escolher(w->dblkpDI_ID_Pais_Adquirente, QStringLiteral("Brasil 55"));
    escolher(w->dblkpDI_Codigo_Estado_Adquirente, QStringLiteral("Paraná PR"));
    messages.expect(Confirmation, QStringLiteral("Confirma os Dados ?"), Answer::Yes)
        .expect(Information, QStringLiteral("Obrigatório Informar o CNPJ do Adquirente"));
    click(w.get(), "btnconfirmar");
    messages.verify();

    // Only the last digit is wrong. For 112223330001 the weighted sums are 102 and 120; modulo 11
    // they leave 3 and 10, which gives the check digits 8 and 1. The number would have to end in
    // 81, not 80.
    typeText(w.get(), QStringLiteral("dbedtDI_CNPJ_Adquirente"), QStringLiteral("11222333000180"));
    leave(w->dbedtDI_CNPJ_Adquirente);
    messages.expect(Confirmation, QStringLiteral("Confirma os Dados ?"), Answer::Yes)
        .expect(Information, QStringLiteral("11222333000180 Inválido!"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());

    // With a foreign country the same number is accepted, because the check digits are only
    // demanded for Brazil. The saved row below keeps it unchanged, with country 54 and form 2.
    escolher(w->dblkpDI_ID_Pais_Adquirente, QStringLiteral("Argentina 54"));
    escolher(w->dblkpDI_Codigo_Estado_Adquirente, QStringLiteral("Buenos Aires BA"));
    messages.expect(Confirmation, QStringLiteral("Confirma os Dados ?"), Answer::Yes);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor(QStringLiteral("SELECT DI_CNPJ_Adquirente || '|' || DI_ID_Pais_Adquirente || '|' || DI_Forma_de_Importacao "
                                      "FROM FA_Nota_Fiscal_Dados_Importacao")),
              QStringLiteral("11222333000180|54|2"));
    // The form of importation is still on behalf of a third party, but the row is saved and no
    // longer in edit, so the field is closed.
    EXPECT_FALSE(w->dbedtDI_CNPJ_Adquirente->isEnabled());

    // Back to own account while editing: the acquirer goes.
    click(w.get(), "btnAlterar");
    escolher(w->dbcbDI_Forma_de_Importacao, QStringLiteral("Importação por Conta Própria"));
    // Changing the form clears all three acquirer fields at once, before any confirm, so no data
    // of an acquirer remains on a row that has none.
    EXPECT_TRUE(campoDI(*w, "DI_CNPJ_Adquirente").isEmpty());
    EXPECT_TRUE(campoDI(*w, "DI_ID_Pais_Adquirente").isEmpty());
    EXPECT_TRUE(campoDI(*w, "DI_Codigo_Estado_Adquirente").isEmpty());
    EXPECT_FALSE(w->dblkpDI_ID_Pais_Adquirente->isEnabled());
}

TEST_F(DadosImportacao, Route_OnlyMaritimeTakesTheAfrmmAndRequiresIt)
{
    // Status 1 permits changes just as 7 does. The helper leaves the maritime route with an AFRMM
    // of 100, which is the value the change of route has to remove.
    auto w = abrirDI(1);
    preencher(*w);
    EXPECT_TRUE(w->dbcalcDI_Valor_da_AFRMM->isEnabled());
    escolher(w->dbcbDI_Via_Transporte_Internacional, QStringLiteral("Aérea"));
    EXPECT_TRUE(campoDI(*w, "DI_Valor_da_AFRMM").isEmpty());
    EXPECT_FALSE(w->dbcalcDI_Valor_da_AFRMM->isEnabled());

    // Going back to maritime opens the field again but does not bring back the 100, so the confirm
    // finds it empty and refuses.
    escolher(w->dbcbDI_Via_Transporte_Internacional, QStringLiteral("Marítima"));
    messages.expect(Confirmation, QStringLiteral("Confirma os Dados ?"), Answer::Yes)
        .expect(Information, QStringLiteral("Obrigatório Informar o Valor da AFRMM"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
}

} // namespace
