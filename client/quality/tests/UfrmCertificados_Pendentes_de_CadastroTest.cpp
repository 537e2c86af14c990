// The certificates pending registration: which entries the two row sets list and which the
// options and the customer narrow, the invoice flag, the deletion's commands, the title sort
// and the printed list's page model.

#include "client/quality/UfrmCertificados_Pendentes_de_Cadastro.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/access/Sessions.h"
#include "server/commands/Commands.h"
#include "server/core/Database.h"
#include "server/core/InProcessConnection.h"
#include "server/core/ServerCore.h"
#include "tests/support/PgCluster.h"
#include "tests/support/SchemaDatabases.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>

using namespace vx::test;

namespace {

// ACME (500) has order 527 approved with item 3 pending, billed through company 2, order 529
// invoiced (status 10, item served) and order 530 closed (status 5); BETA (501) has order 528
// awaiting approval. Pending lots of company 1:
//   A101 527/3 ready (expedition 1) with a balance, on invoice 902 in billing status 2;
//   A102 527/3 with a balance, its only expedition cancelled (status 3);
//   A103 527/3 ready, its balances 0 and negative;
//   A104 528/1 of BETA, ready with a balance;
//   A105 529/1 invoiced (status 3) on 01/07/2014 00:00; A106 529/1 invoiced on 30/06/2014 23:00;
//   A107 527/3 with its certificate; A108 530/1 of a closed order.
// Company 2 has an entry of its own for A101.
const QString kPendentesFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Marta', 'marta');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa) VALUES
  (1, 'Vandrelux Aços Planos Ltda', 'Matriz'), (2, 'Vandrelux Aços Planos Ltda - Filial Sul', 'Filial Sul');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (500, 1, 'ACME LTDA', 'ACME'), (501, 1, 'BETA LTDA', 'BETA');
INSERT INTO CQ_Tipo_Acabamento (ID_Tipo_Acabamento, ID_Empresa, Descr_Tipo_Acabamento) VALUES (1, 1, 'Oleado');
INSERT INTO CQ_Grau_Estampagem (ID_Grau_Estampagem, ID_Empresa, Descr_Grau_Estampagem) VALUES (1, 1, 'EM');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, ID_Empresa_Fat_Transferencia) VALUES
  (527, 1, 500, 9, 2), (528, 1, 501, 2, NULL), (529, 1, 500, 10, NULL), (530, 1, 500, 5, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Descricao_Material_PV, Qtde_Total_Pedida_Item_PV,
                            ID_Status_Pedido_Item, Observacao_PV, Dureza_Item_PV, Lim_Escoamento_PV, Lim_Resistencia_PV,
                            Perc_Alongamento_PV, Embutimento_Item_PV, Perc_Carbono_PV, Perc_Manganes_PV, Cod_Tipo_Revestimento,
                            Revest_Espessura_Camada_PV, ID_Tipo_Acabamento, ID_Grau_Estampagem) VALUES
  (527, 3, 1, 'CHAPA 2,00', 12.5, 1, 'Paletizar', '60 HRB', '180', '300', '30', '9,5', '0,13', '0,60', 'Z275', '20', 1, 1),
  (528, 1, 1, 'BOBINA 1,50', 3, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (529, 1, 1, 'CHAPA 3,00', 4, 3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (530, 1, 1, 'CHAPA 4,00', 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES
  (1, 'A', 101, 'CHAPA 2,00 X 1200'), (1, 'A', 102, 'CHAPA B'), (1, 'A', 103, 'CHAPA C'), (1, 'A', 104, 'BOBINA'),
  (1, 'A', 105, 'CHAPA 3,00'), (1, 'A', 106, 'CHAPA 3,00'), (1, 'A', 107, 'CHAPA D'), (1, 'A', 108, 'CHAPA 4,00');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 101, 6, 3001, 5), (1, 'A', 102, 6, 3001, 2), (1, 'A', 103, 6, 3001, 0), (1, 'A', 103, 3, 3001, -1),
  (1, 'A', 104, 6, 3001, 3), (1, 'A', 107, 6, 3001, 1), (1, 'A', 108, 6, 3001, 1);
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Serie_Lote, ID_Lote, ID_Status_Expedicao) VALUES
  (1, 1, 527, 3, 'A', 101, 1), (2, 1, 527, 3, 'A', 102, 3), (3, 1, 527, 3, 'A', 103, 2), (4, 1, 528, 1, 'A', 104, 1),
  (5, 1, 527, 3, 'A', 107, 1), (6, 1, 530, 1, 'A', 108, 1);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat) VALUES
  (1, 900, 1, 500, 3, '2014-07-01 00:00:00'), (1, 901, 1, 500, 3, '2014-06-30 23:00:00'), (1, 902, 1, 500, 2, '2016-01-10 10:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                 Serie_Lote_Item_Fat, ID_Lote_Item_Fat) VALUES
  (1, 900, 1, 1, 529, 1, 'A', 105), (1, 901, 1, 1, 529, 1, 'A', 106), (1, 902, 1, 1, 527, 3, 'A', 101);
INSERT INTO CQ_Certificado_Pendente (ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Certificado) VALUES
  (1, 'A', 101, 527, 3, NULL), (1, 'A', 102, 527, 3, NULL), (1, 'A', 103, 527, 3, NULL), (1, 'A', 104, 528, 1, NULL),
  (1, 'A', 105, 529, 1, NULL), (1, 'A', 106, 529, 1, NULL), (1, 'A', 107, 527, 3, 5), (1, 'A', 108, 530, 1, NULL),
  (2, 'A', 101, 527, 3, NULL);
)");

// The tests share one set of entries and differ in the window's options. The fixture runs on two
// databases, SQLite here and PostgreSQL in the last test, so its SQL must stay valid in both.
class CertificadosPendentes : public RegistroTeste {
protected:
    CertificadosPendentes() : RegistroTeste(kPendentesFixture) { session.server.grant({"Certificados_Pendentes_de_Cadastro"}); }

    // The session records other commands too, so only those with the deletion's root element are
    // kept, in the order they were sent. That order is part of what the deletion test compares.
    QStringList enviados() const
    {
        QStringList lista;
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.startsWith(QStringLiteral("<excluir_certificados_pendentes>")))
                lista << c.input;
        return lista;
    }

    // Lots are given as the list shows them, series plus six digits, such as A000101. Each is
    // located and its bookmark handed to the grid as the selection. The dataset is left on the
    // last lot of the list, which the deletion test relies on for the row position.
    static void selecionar(TfrmCertificados_Pendentes_de_Cadastro &w, const QStringList &lotes)
    {
        std::vector<vx::Bookmark> marcas;
        for (const QString &lote : lotes) {
            // A lot that is not listed must fail here, because the bookmark taken next would then
            // not belong to the requested lot.
            EXPECT_TRUE(w.cdsCQ_Certificado_Pendente.locate(QStringLiteral("Lote"), vx::Value(lote))) << lote.toStdString();
            marcas.push_back(w.cdsCQ_Certificado_Pendente.bookmark());
        }
        w.dbgCertificados_Pendentes->setSelectedBookmarks(marcas);
    }
};

// The text has to match the command the window sends character for character, including the
// element spelled somente_certicado_pendente. Company 1, series A and user 1 are fixed, so the
// helper fits only entries of that company and series. The three-argument arg fills all markers in
// one pass.
QString comandoExclusao(const char *lote, const char *pedido, const char *item)
{
    return QStringLiteral("<excluir_certificados_pendentes><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>%1</id_lote>"
                          "<id_pedido_venda>%2</id_pedido_venda><id_pedido_venda_item>%3</id_pedido_venda_item>"
                          "<id_certificado>0</id_certificado><somente_certicado_pendente>S</somente_certicado_pendente>"
                          "<id_resp_exclusao>1</id_resp_exclusao></excluir_certificados_pendentes>")
        .arg(QLatin1String(lote), QLatin1String(pedido), QLatin1String(item));
}

TEST_F(CertificadosPendentes, Opening_OptionsTicked_ListsBothSetsInCustomerOrder)
{
    // The window is not shown in this test, so the ticks and the list checked below come from the
    // construction alone.
    TfrmCertificados_Pendentes_de_Cadastro w(&session.main());
    EXPECT_EQ(w.windowTitle(), "Certificados Pendentes de Cadastro");
    EXPECT_TRUE(w.chkApenas_Materiais_Prontos->isChecked());
    EXPECT_TRUE(w.chkListar_300_Primeiros->isChecked());
    EXPECT_TRUE(w.chkApenas_Materiais_com_Saldo->isChecked());
    EXPECT_TRUE(w.Sentenca_SQL_Padrao.startsWith(QStringLiteral("Select Top 300 * From (")));
    // A105's invoice of 01/07/2014 brings it in; A106's of 30/06/2014 never does.
    EXPECT_EQ(coluna(w.cdsCQ_Certificado_Pendente, QStringLiteral("Lote")), QStringList({"A000101", "A000105", "A000104"}));
    // BETA's order 528 comes after ACME's 529, so the customer takes precedence over the order
    // number in the sort.
    EXPECT_EQ(coluna(w.cdsCQ_Certificado_Pendente, QStringLiteral("Razao_Cliente")), QStringList({"ACME LTDA", "ACME LTDA", "BETA LTDA"}));

    // The field checks that follow read the current record, so the test stops here if A101 cannot
    // be found.
    ASSERT_TRUE(w.cdsCQ_Certificado_Pendente.locate(QStringLiteral("Lote"), vx::Value(QStringLiteral("A000101"))));
    // The display text is read, not the stored value: order 527 shows as 000527 and the quantity
    // 12.5 as 12,500, with a decimal comma.
    const auto campo = [&](const char *nome) { return w.cdsCQ_Certificado_Pendente.fieldByName(QString::fromLatin1(nome))->displayText(); };
    EXPECT_EQ(campo("ID_Pedido_Venda"), "000527");
    EXPECT_EQ(campo("Qtde_Total_Pedida_Item_PV"), "12,500");
    EXPECT_EQ(campo("Descricao_Lote"), "CHAPA 2,00 X 1200");
    EXPECT_EQ(campo("Descr_Tipo_Acabamento"), "Oleado");
    EXPECT_EQ(campo("Descr_Grau_Estampagem"), "EM");
    // Order 527 belongs to company 1 but has company 2 in ID_Empresa_Fat_Transferencia, and it is
    // that company's trade name that appears here.
    EXPECT_EQ(campo("Faturamento_Por"), "Filial Sul");
    EXPECT_EQ(campo("Emissor"), "Marta");
    EXPECT_EQ(campo("Perc_Manganes_PV"), "0,60");

    // Titles of the grid; the keys and the stamping grade are hidden.
    QStringList titulos;
    // Every column of the grid's model is read, so a hidden field that became visible would add a
    // title and break the comparison, as would a change in the order of the 20 titles.
    for (int c = 0; c < w.dbgCertificados_Pendentes->model()->columnCount(); ++c)
        titulos << w.dbgCertificados_Pendentes->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({"Cliente", "Pedido", "Nº de Lote", "Descrição do Lote", "Quantidade", "Material Vendido", "Observação",
                                    "Tp. Revest.", "Espess. Camada", "Tipo Acabamento", "Dureza", "Lim. Esc.", "Lim.Resist.",
                                    "Embutimento", "Perc.Along.", "Perc. Cb", "Perc. Mn", "Emissor", "Faturamento Por:",
                                    "Possui NF Emitida"}));
}

// The expected lots are one comma-separated text in list order, so the same comparison checks both
// which rows appear and how they are sorted.
struct CasoOpcoes {
    const char *descricao;
    bool prontos, saldo;
    bool cliente; // ACME chosen with "..."
    const char *lotes;
};

TEST_F(CertificadosPendentes, OptionsAndCustomer_NarrowOnlyTheFirstSet_AtTheNextFilter)
{
    // Requiring ready material drops A102, whose expedition has status 3; requiring a balance
    // drops A103, which has only 0 and -1. A105 comes from the invoiced set and is in all five
    // results. A106, A107 and A108 are in none, whatever is ticked: an invoice too old, a
    // certificate already present, a closed order. The customer ACME removes A104, which is
    // BETA's.
    const CasoOpcoes casos[] = {
        {"all ticked", true, true, false, "A000101,A000105,A000104"},
        {"not only ready material", false, true, false, "A000101,A000102,A000105,A000104"},
        {"not only with balance", true, false, false, "A000101,A000103,A000105,A000104"},
        {"neither", false, false, false, "A000101,A000102,A000103,A000105,A000104"},
        {"customer ACME: the invoiced A105 stays", true, true, true, "A000101,A000105"},
    };
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    for (const CasoOpcoes &c : casos) {
        // Each case gets a new window, so ticks and a chosen customer do not carry over from the
        // case before.
        TfrmCertificados_Pendentes_de_Cadastro w(&session.main());
        showWindow(&w);
        w.chkApenas_Materiais_Prontos->setChecked(c.prontos);
        w.chkApenas_Materiais_com_Saldo->setChecked(c.saldo);
        if (c.cliente) {
            Modals modals;
            // The search hands back two values: the id, which the filter uses, and the company
            // name, which is shown in the customer box.
            modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) {
                b.setProperty("ID_Terceiro_Selecionado", 500);
                b.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("ACME LTDA"));
                accept(b);
            });
            click(w.btnProcura_Cliente);
            EXPECT_EQ(w.edtCliente->text(), "ACME LTDA");
            EXPECT_EQ(w.ID_Terceiro_Busca, 500);
        }
        // This has to be checked before the click: the boxes and the customer are already changed,
        // yet the list still holds the three rows loaded with all options ticked.
        EXPECT_EQ(w.cdsCQ_Certificado_Pendente.recordCount(), 3) << c.descricao << ": nothing changes before Filtrar";
        click(&w, "btnFiltrar");
        EXPECT_EQ(coluna(w.cdsCQ_Certificado_Pendente, QStringLiteral("Lote")).join(QLatin1Char(',')), QString::fromLatin1(c.lotes))
            << c.descricao;
    }
}

TEST_F(CertificadosPendentes, CustomerSearchClosedWithoutChoice_AllCustomersAgain)
{
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    TfrmCertificados_Pendentes_de_Cadastro w(&session.main());
    showWindow(&w);
    // The fields are set directly to the state left by an earlier choice of ACME, so the test
    // needs only one search, the one closed without a choice.
    w.ID_Terceiro_Busca = 500;
    w.edtCliente->setText(QStringLiteral("ACME LTDA"));
    Modals modals;
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) { reject(b); });
    click(w.btnProcura_Cliente);
    // An id of 0 stands for no customer. Closing the search must clear the id and the displayed
    // name together, or the box would show a customer the filter no longer uses.
    EXPECT_EQ(w.ID_Terceiro_Busca, 0);
    EXPECT_EQ(w.edtCliente->text(), "");
    EXPECT_FALSE(w.Sentenca_SQL_Padrao.contains(QStringLiteral("P.ID_Terceiro = ")));
}

TEST_F(CertificadosPendentes, PossuiNotaFiscal_InvoicedPendingSimOtherwiseNao_SecondSetAlwaysSim)
{
    TfrmCertificados_Pendentes_de_Cadastro w(&session.main());
    w.chkApenas_Materiais_Prontos->setChecked(false);
    // The load is called directly, without showing the window or clicking Filtrar. With the ready
    // option unticked A102 joins the list and gives a pending row that has no invoice.
    w.Carregar_Certificados_Pendentes();
    EXPECT_EQ(coluna(w.cdsCQ_Certificado_Pendente, QStringLiteral("Lote")),
              QStringList({"A000101", "A000102", "A000105", "A000104"}));
    // A101 is on invoice 902 and so reads "Sim" although it is still pending; A102 and A104 are on
    // no invoice and read "Não". A105 comes from the invoiced set.
    EXPECT_EQ(coluna(w.cdsCQ_Certificado_Pendente, QStringLiteral("Possui_Nota_Fiscal_Emitida")), QStringList({"Sim", "Não", "Sim", "Não"}));
}

TEST_F(CertificadosPendentes, Top300_WithMoreRows_ListsThe300First_UntickedListsAll)
{
    QString lotes, saldos, expedicoes, pendentes;
    // The 305 lots run from 1000 to 1304 in series B. Each has a balance of 1 and an expedition in
    // status 1 for item 527/3, so each passes both ticked options and nothing but the limit can
    // cut the list.
    for (int i = 0; i < 305; ++i) {
        const int lote = 1000 + i;
        const QString sep = i ? QStringLiteral(", ") : QString();
        lotes += sep + QStringLiteral("(1, 'B', %1, 'LOTE')").arg(lote);
        saldos += sep + QStringLiteral("(1, 'B', %1, 6, 3001, 1)").arg(lote);
        // The lot number also serves as the expedition id; one arg call fills both places. From
        // 1000 upwards these ids stay clear of the fixture's 1 to 6.
        expedicoes += sep + QStringLiteral("(%1, 1, 527, 3, 'B', %1, 1)").arg(lote);
        pendentes += sep + QStringLiteral("(1, 'B', %1, 527, 3, NULL)").arg(lote);
    }
    session.server.exec(QStringLiteral("INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES %1;"
                                       "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro,"
                                       " Saldo_Atual_Lote) VALUES %2;"
                                       "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Serie_Lote,"
                                       " ID_Lote, ID_Status_Expedicao) VALUES %3;"
                                       "INSERT INTO CQ_Certificado_Pendente (ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda,"
                                       " ID_Pedido_Venda_Item, ID_Certificado) VALUES %4;")
                            .arg(lotes, saldos, expedicoes, pendentes));
    TfrmCertificados_Pendentes_de_Cadastro w(&session.main());
    showWindow(&w);
    EXPECT_EQ(w.cdsCQ_Certificado_Pendente.recordCount(), 300);
    w.cdsCQ_Certificado_Pendente.first();
    // The new lots share customer, order and item with A101, so the series decides, and A comes
    // before B. The limit must therefore be applied after sorting, or A101 could be missing from
    // the 300.
    EXPECT_EQ(w.cdsCQ_Certificado_Pendente.fieldByName(QStringLiteral("Lote"))->asString(), "A000101") << "ordered by customer, order, item, series, lot";
    w.chkListar_300_Primeiros->setChecked(false);
    click(&w, "btnFiltrar");
    EXPECT_TRUE(w.Sentenca_SQL_Padrao.startsWith(QStringLiteral("Select * From (")));
    // The 305 new lots and the fixture's 3 make 308 once the limit is gone. The other two options
    // are still ticked.
    EXPECT_EQ(w.cdsCQ_Certificado_Pendente.recordCount(), 308);
}

TEST_F(CertificadosPendentes, DeleteTwoSelected_Yes_TwoCommandsAndTheListReloaded_No_Nothing)
{
    session.server.grant({QStringLiteral("Certificados_Pendentes_de_Cadastro")});
    TfrmCertificados_Pendentes_de_Cadastro w(&session.main());
    showWindow(&w);
    // These are the first and third rows of the list, so the selection has a gap at A105, which
    // must be left alone.
    selecionar(w, {QStringLiteral("A000101"), QStringLiteral("A000104")});

    // Answering No comes first, on the same selection, so that the later Yes starts from a list
    // and a server that are both unchanged.
    messages.expect(Confirmation, "Confirma a exclusão do(s) registro(s) selecionado(s) ?", Answer::No);
    w.mniExcluir_Pendencia->trigger();
    messages.verify();
    EXPECT_TRUE(enviados().isEmpty());
    EXPECT_EQ(w.cdsCQ_Certificado_Pendente.recordCount(), 3);

    messages.expect(Confirmation, "Confirma a exclusão do(s) registro(s) selecionado(s) ?", Answer::Yes);
    w.mniExcluir_Pendencia->trigger();
    // One command is sent per selected row, in the order of the selection, each with the lot,
    // order and item of its own row: 101 with 527/3, then 104 with 528/1.
    EXPECT_EQ(enviados(), QStringList({comandoExclusao("101", "527", "3"), comandoExclusao("104", "528", "1")}));
    EXPECT_EQ(coluna(w.cdsCQ_Certificado_Pendente, QStringLiteral("Lote")), QStringList({"A000105"}));
    EXPECT_EQ(w.cdsCQ_Certificado_Pendente.recNo(), 1) << "the last row walked was third; one row is left";
    // Company 2's entry has the same series, lot, order and item as the deleted A101 and differs
    // only in the company, so the deletion must compare the company as well.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Certificado_Pendente WHERE ID_Empresa = 2"), "1") << "another company's entry stays";
    EXPECT_EQ(w.focusWidget(), w.dbgCertificados_Pendentes);
}

TEST_F(CertificadosPendentes, TitleClick_OrdersTheListByThatColumn)
{
    TfrmCertificados_Pendentes_de_Cadastro w(&session.main());
    showWindow(&w);
    // The column is looked up by field name, so the test does not depend on its position. The
    // check stops a failed lookup from being sent on as a section number.
    const int coluna_Lote = w.dbgCertificados_Pendentes->columnOf(QStringLiteral("Lote"));
    ASSERT_GE(coluna_Lote, 0);
    // The header's signal is emitted directly in place of a mouse click. By lot, A104 comes before
    // A105, while the customer order has them the other way round, so the result shows that the
    // sort changed.
    emit w.dbgCertificados_Pendentes->horizontalHeader()->sectionClicked(coluna_Lote);
    EXPECT_EQ(coluna(w.cdsCQ_Certificado_Pendente, QStringLiteral("Lote")), QStringList({"A000101", "A000104", "A000105"}));
}

TEST_F(CertificadosPendentes, Print_LandscapeCopyOfTheList_OrderQuantityAndIssuer)
{
    Modals modals;
    // Both modal windows are announced before anything is opened. The list opens first, and its
    // script clicks btnImprimir, which brings up the preview while that script is still running.
    // The list is awaited by the name frmCertificados_Pendentes_de_Cadastro but opened below by
    // its class name, with the leading T.
    modals.expect<TfrmCertificados_Pendentes_de_Cadastro>("frmCertificados_Pendentes_de_Cadastro",
                                                          [](TfrmCertificados_Pendentes_de_Cadastro &w) {
                                                              // Printing starts from the last of the three rows.
                                                              // The report must still begin at the first one, and
                                                              // afterwards the list must be back at row 3.
                                                              w.cdsCQ_Certificado_Pendente.last();
                                                              click(&w, "btnImprimir");
                                                              EXPECT_EQ(w.cdsCQ_Certificado_Pendente.recNo(), 3) << "the list keeps its place";
                                                              click(&w, "btnFechar");
                                                          });
    modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &p) {
        const vx::report::PageModel &modelo = p.model();
        ASSERT_EQ(modelo.pageCount(), 1);
        const vx::report::Page &pagina = modelo.page(0);
        EXPECT_GT(pagina.size.width(), pagina.size.height()) << "landscape";
        EXPECT_EQ(pagina.text(QStringLiteral("qrlRazao_Social_Empresa")), "Vandrelux Aços Planos Ltda");
        EXPECT_EQ(pagina.text(QStringLiteral("qrlTitulo")), "Relatório de Certificados Pendentes de Cadastro");
        // The order and item are printed as one text, six and two digits wide: order 527, item 3
        // becomes 000527/03. The three rows keep the list's order, with BETA's 528 last. The
        // single texts checked below are those of the first row, A101.
        EXPECT_EQ(pagina.texts(QStringLiteral("qrdbPedido")), QStringList({"000527/03", "000529/01", "000528/01"}));
        EXPECT_EQ(pagina.text(QStringLiteral("qrdbQtde_Total_Pedida_Item_PV")), "12,500");
        EXPECT_EQ(pagina.text(QStringLiteral("qrdbLote")), "A000101 - CHAPA 2,00 X 1200");
        EXPECT_EQ(pagina.text(QStringLiteral("qrlPerc_Manganes_PV")), "Perc. Mn:");
        EXPECT_EQ(pagina.text(QStringLiteral("qrdbPerc_Manganes_PV")), "0,60");
        EXPECT_EQ(pagina.text(QStringLiteral("qrlEmissor")), "Emissor:");
        EXPECT_EQ(pagina.text(QStringLiteral("qrdbEmissor")), "Marta");
        // Closing the preview lets the click on btnImprimir return, and the first script goes on
        // to check the row position.
        reject(p);
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCertificados_Pendentes_de_Cadastro"), &session.main());
}

// Every field of every record, in order, for comparing the same select on two backends (the
// names as the client matches them, without regard to case).
QStringList registrosPendentes(vx::ClientDataSet &ds)
{
    QStringList linhas;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList valores;
        // Each value carries its field name, so a column that is missing, extra or in another
        // place shows up as a difference, not only a wrong value. Lower case is needed because
        // PostgreSQL folds unquoted names to it.
        for (int i = 0; i < ds.fieldCount(); ++i)
            valores << ds.field(i)->fieldName().toLower() + QLatin1Char('=') + ds.field(i)->asString();
        linhas << valores.join(QLatin1Char('|'));
    }
    return linhas;
}

TEST_F(CertificadosPendentes, TheListsSelect_GivesTheSameRowsOnPostgreSQL)
{
    TfrmCertificados_Pendentes_de_Cadastro w(&session.main());
    w.chkApenas_Materiais_Prontos->setChecked(false);
    w.Carregar_Certificados_Pendentes();
    const QStringList noSQLite = registrosPendentes(w.cdsCQ_Certificado_Pendente);
    // Comparing two empty lists would prove nothing, so the four rows with the ready option
    // unticked are required first: A101, A102, A105 and A104.
    ASSERT_EQ(noSQLite.size(), 4);

    // The cluster is static, so it lives until the process ends and is started only if it is not
    // already running.
    static vx::test::PgCluster cluster;
    if (!cluster.isRunning() && !cluster.start()) {
        // Where PostgreSQL is required its absence fails the test; elsewhere the test is skipped,
        // so a machine without it can still run the rest.
        if (vx::test::PgCluster::required())
            FAIL() << "PostgreSQL indisponível: " << cluster.error().toStdString();
        GTEST_SKIP() << "PostgreSQL indisponível";
    }
    // The second server is built from the ground up: the schema, then the commands, then the same
    // fixture text the session uses, so any difference in the rows comes from the backend and not
    // from the data.
    vx::server::ServerCore core(vx::test::openSchemaPostgres(cluster));
    vx::server::registerAllCommands(core);
    core.applyDdl(kPendentesFixture);
    // The user holds the list's menu item there too.
    core.applyDdl(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                 "SELECT 1, 1, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'Certificados_Pendentes_de_Cadastro';"));
    vx::server::InProcessConnection conexao(core);
    // The session is opened for company 1 and user 1, the pair that received the menu permission
    // just above. The credential has to be on the connection before the dataset opens.
    conexao.setSessionCredential(vx::server::sessions::open(core.database(), 1, 1, vx::Value(), vx::server::databaseNow(core.database())));
    vx::ClientDataSet cds;
    cds.bind(&conexao, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Certificado_Pendente"));
    // The select is taken unchanged from the window, including the Top 300 of the option still
    // ticked. PostgreSQL has no Top clause, so the server must adapt the text before running it,
    // and this open depends on that.
    cds.setCommandText(w.Sentenca_SQL_Padrao);
    cds.open();
    // The lists are compared in order, so the sort has to agree on both databases along with the
    // values.
    EXPECT_EQ(registrosPendentes(cds), noSQLite);
}

} // namespace
