// The sales order window: the pending list by user, approver and representatives, the totals
// and taxes by destination, item colours, hidden prices, the profitability warning with its
// exact command, the descriptions of the order, the delivery party's register by the user's
// representatives, and the windows it opens by name.

#include "client/sales/UfrmVD_Pedido_Venda.h"
#include "client/sales/UfrmVD_Pedido_Venda_Motivo_Alteracao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Users 3 (issuer), 8 (management), 7 (board), 9 (credit, behaviour 163 in company 2 only).
// Customers: 1 in São Paulo (the company's state), 3 in Minas Gerais, 2 a delivery party of
// representatives 7 and 20, 4 a delivery party without representatives, 5 blocked for sales.
const QString kPedidoVendaFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES
  (3, 'Bruno Lima', 'bruno'), (7, 'Fábio Diretor', 'fabio'), (8, 'Gabriela Gerente', 'gabriela'), (9, 'Carla Crédito', 'carla');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (2, 9, 163, 'S');
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, Nome_Fantasia_Empresa) VALUES (1, 55, 35, 'Matriz'), (2, 55, 35, 'Filial');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, ID_Pais, Codigo_Estado, Cliente_de_Programacao, Bloqueado_Venda,
  Bloqueado_Producao) VALUES
  (1, 1, 'Forjaria Alfa', 55, 35, 'S', 'N', 'N'), (2, 1, 'Alfa Campinas', 55, 35, 'N', 'N', 'N'),
  (3, 1, 'Usina Norte', 55, 31, 'N', 'N', 'N'), (4, 1, 'Depósito Sul', 55, 35, 'N', 'N', 'N'), (5, 1, 'Ômega', 55, 35, 'N', 'S', 'N');
INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante) VALUES (2, 7), (2, 20);
INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino, Aliquota_ICMS) VALUES
  (55, 31, 55, 31, 18), (55, 35, 55, 31, 12);
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES (7, 1, 'Carlos Menezes');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (30, 1, '30/45 DIAS');
INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, Qtde_Dias_Pagamento, Percentual_Pagamento)
  VALUES (30, 1, 30, 50), (30, 2, 45, 50);
INSERT INTO VD_Status_Pedido (ID_Status_Pedido_Venda, Descr_Status_Pedido_Venda) VALUES
  (1, 'Não Finalizado'), (2, 'Aguardando Gerência'), (3, 'Aguardando Crédito'), (4, 'Aguardando Diretoria'), (9, 'Aprovado');
INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES
  (1, 'Venda Normal', 'S'), (4, 'Venda Entrega ao Cliente', 'N');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Status_Pedido_Venda,
  ID_Responsavel_Emissao_PV, ID_Resp_Aprovacao_Gerencia, ID_Resp_Aprovacao_Diretoria, ID_Tipo_Pedido_Venda, ID_Destino_Venda,
  Data_Emissao_PV) VALUES
  (501, 1, 1, 2, 7, 1, 3, 8, 7, 1, 1, '2024-05-10 09:00:00'), (502, 1, 1, 1, 7, 2, 3, 8, 7, 1, 1, '2024-05-10 09:00:00'),
  (503, 1, 1, 1, 12, 3, 3, 8, 7, 1, 1, '2024-05-10 09:00:00'), (504, 1, 1, 1, 99, 4, 3, 8, 7, 1, 1, '2024-05-10 09:00:00'),
  (505, 1, 1, 1, 12, 2, 3, 1, 7, 1, 1, '2024-05-10 09:00:00'), (506, 1, 1, 1, 12, 3, 3, 8, 7, 1, 1, '2024-05-10 09:00:00'),
  (507, 1, 1, 1, 7, 9, 3, 8, 7, 1, 1, '2024-05-10 09:00:00'), (508, 2, 1, 1, 7, 1, 3, 8, 7, 1, 1, '2024-05-10 09:00:00');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Status_Pedido_Venda,
  ID_Responsavel_Emissao_PV, ID_Tipo_Pedido_Venda, ID_Destino_Venda, Data_Emissao_PV, ID_Condicao_Pagamento) VALUES
  (601, 1, 1, 4, 7, 1, 1, 1, 1, '2024-05-10 09:00:00', 30);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV, Qtde_Total_Pedida_Item_PV,
  Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
  ICMS_Interest_Perc_FCP, ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV) VALUES
  (601, 1, 'BOBINA', 1.000, 'TON', 1000, 1000.00, 10, 18, 0, 2, 1, 'N', NULL);
)");

// Shared setup for the tests that need one session. Because session is declared first it is
// destroyed last, and a window returned by abrir lives in the test body, so it is gone before the
// main window it was given.
class PedidoVenda : public ::testing::Test {
protected:
    // Both parameters have defaults because GoogleTest builds the fixture without arguments. User
    // 1 is the issuer of order 601, which most edits below rely on, and the extra SQL runs after
    // the seed so it can refer to seeded rows.
    explicit PedidoVenda(int usuario = 1, const QString &extra = {}) : session(kPedidoVendaFixture + extra, 1, usuario)
    {
        // The permission for the order window is granted before a test opens it; behaviours are
        // granted separately through the second argument of grant.
        session.server.grant({"VD_Pedido_Venda"});
    }

    // Opens the window on one order. The initial order has to be set before the window is shown,
    // the same sequence the by-name callers follow with their setup callback. The caller owns the
    // window.
    std::unique_ptr<TfrmVD_Pedido_Venda> abrir(int pedido = 0)
    {
        auto w = std::make_unique<TfrmVD_Pedido_Venda>(&session.main());
        w->ID_Pedido_Venda_Inicial = pedido;
        showWindow(w.get());
        return w;
    }

    // Reads straight from the test database, so a test can tell what was stored apart from what
    // the window still holds in its datasets.
    QString servidor(const QString &sql) { return session.server.value(sql); }

    ClientSession session;
    Messages messages;
    Modals modals;
};

// One user and the order numbers expected in the list. The numbers are compared as a list, so
// their sequence counts as well as their presence; a representante of 0 stands for a user who is
// not a representative.
struct CasoPendentes {
    int usuario;
    const char *representantes; // the main window's linked representatives
    int representante;          // the main window's own representative
    QStringList pedidos;
};

// Does not build on PedidoVenda, whose session would already belong to user 1 before the test body
// runs; here the user comes from the case.
class Pendentes : public ::testing::TestWithParam<CasoPendentes> {};

} // namespace

// No initial order is given, so the window falls back on what is pending for the user. User 3
// issued 501 to 508 yet gets just 501: the others are past status 1, except 508, which is at
// status 1 but belongs to company 2.
TEST_P(Pendentes, ListaDoUsuario_PorEmissorAprovadorCreditoERepresentantes)
{
    const CasoPendentes &c = GetParam();
    ClientSession session(kPedidoVendaFixture, 1, c.usuario);
    session.server.grant({"VD_Pedido_Venda"});
    // Both representative values are placed on the main window before the order window exists,
    // because they narrow the list it loads when shown.
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QString::fromLatin1(c.representantes);
    session.main().ID_Representante_Atual = c.representante;
    TfrmVD_Pedido_Venda w(&session.main());
    showWindow(&w);
    EXPECT_EQ(w.windowTitle(), "Cadastro de Pedido de Vendas");
    EXPECT_EQ(coluna(w.cdsVD_Pedido, "ID_Pedido_Venda"), c.pedidos);
}

// With "7, 12" the board approver loses 504, whose representative is 99. As representative 12 he
// also loses 502, which belongs to 7. Order 505 is missing for user 8 although it is at status 2,
// because its management approver is user 1. Order 507, at status 9, is pending for nobody here.
INSTANTIATE_TEST_SUITE_P(
    PedidoVenda, Pendentes,
    ::testing::Values(CasoPendentes{3, "", 0, {"501"}},                      // the issuer: his status-1 order
                      CasoPendentes{8, "", 0, {"502"}},                      // the management approver at 2
                      CasoPendentes{9, "", 0, {"503", "506"}},               // 163, held in another company
                      CasoPendentes{7, "", 0, {"502", "503", "504", "505", "506"}}, // the board approver at 2, 3 and 4
                      CasoPendentes{7, "7, 12", 0, {"502", "503", "505", "506"}}, // only his representatives' orders
                      CasoPendentes{7, "", 12, {"503", "505", "506"}},       // the user is representative 12
                      CasoPendentes{7, "7) or (1 = 1", 0, {}},               // a list that is not of numbers: nothing
                      CasoPendentes{5, "", 0, {}}));                         // anyone else

namespace {

// The order's destination, customer, type and issue date, followed by the expected amounts as the
// window formats them, with a point for thousands and a comma for decimals. The name serves to
// identify the failing case.
struct CasoTotais {
    const char *nome;
    int destino, terceiro, tipo;
    const char *emissao;
    const char *ipi, *icms, *geral;
};

// Takes the parameter through WithParamInterface because PedidoVenda already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class Totais : public PedidoVenda, public ::testing::WithParamInterface<CasoTotais> {};

} // namespace

TEST_P(Totais, UmItemDeMil_IPI10_ICMS18_PeloDestino)
{
    const CasoTotais &c = GetParam();
    // The order is changed before the window opens, so the totals are worked out from the case's
    // values on the first load. The item stays the same throughout, which is why the goods total
    // is fixed at 1.000,00 in the test.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Destino_Venda = %1, ID_Terceiro = %2, ID_Tipo_Pedido_Venda = %3, "
                                       "Data_Emissao_PV = '%4' WHERE ID_Pedido_Venda = 601;")
                            .arg(c.destino)
                            .arg(c.terceiro)
                            .arg(c.tipo)
                            .arg(QLatin1String(c.emissao)));
    auto w = abrir(601);
    EXPECT_EQ(w->rxCalcValorTotal->text(), "1.000,00") << c.nome;
    EXPECT_EQ(w->rxCalcValorIPI->text(), QString::fromLatin1(c.ipi)) << c.nome;
    EXPECT_EQ(w->rxCalcValorICMS->text(), QString::fromUtf8(c.icms)) << c.nome;
    EXPECT_EQ(w->rxCalcValorTotalGeral->text(), QString::fromUtf8(c.geral)) << c.nome;
}

// IPI is 10% of 1,000. ICMS of 180 is 18% of 1,000, while 198 is 18% of 1,100, the base with IPI
// included. Type 8 goes back to 180 even at destination 3. At destination 5 the grand total is
// 1,100 less 77, which is 7% of 1,100. The 220 is 20% of 1,100: 18% plus the item's 2% FCP. It
// needs both a customer in another state and the 2016 date, since changing either one gives 198.
INSTANTIATE_TEST_SUITE_P(
    PedidoVenda, Totais,
    ::testing::Values(CasoTotais{"industrializacao", 1, 1, 1, "2024-05-10 09:00:00", "100,00", "180,00", "1.100,00"},
                      CasoTotais{"consumidor final", 3, 1, 1, "2024-05-10 09:00:00", "100,00", "198,00", "1.100,00"},
                      CasoTotais{"transferencia ao consumidor", 3, 1, 8, "2024-05-10 09:00:00", "100,00", "180,00", "1.100,00"},
                      CasoTotais{"zona franca", 5, 1, 1, "2024-05-10 09:00:00", "100,00", "180,00", "1.023,00"},
                      CasoTotais{"interestadual 2016", 2, 3, 1, "2016-01-04 08:00:00", "100,00", "220,00", "1.100,00"},
                      CasoTotais{"interestadual 2015", 2, 3, 1, "2015-12-30 08:00:00", "100,00", "198,00", "1.100,00"},
                      CasoTotais{"mesmo estado 2016", 2, 1, 1, "2016-01-04 08:00:00", "100,00", "198,00", "1.100,00"}));

TEST_F(PedidoVenda, Itens_PorPecas_Cores_PrazoMedio_Descricoes)
{
    // Adds four items to the seeded one: item 2 is billed by pieces, and items 3 to 5 combine
    // statuses 3 and 2 with and without someone responsible for a cancellation, to reach each row
    // colour.
    session.server.exec(QStringLiteral(
        "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV, Qtde_Total_Pedida_Item_PV, "
        "Codigo_Unidade_PV, Valor_Total_PV, ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV, "
        "ID_Resp_Cancelamento_Item_PV) VALUES (601, 2, 'DISCO', 0.600, 'TON', 0, 1, 'S', 120, NULL), "
        "(601, 3, 'CHAPA', 2.000, 'TON', 0, 3, 'N', NULL, NULL), (601, 4, 'TIRA', 1.000, 'TON', 0, 3, 'N', NULL, 1), "
        "(601, 5, 'BLANK', 1.000, 'TON', 0, 2, 'N', NULL, 1);"));
    auto w = abrir(601);
    // Item 2 is stored in TON but reads PCS, because it is billed by pieces. The change is in the
    // dataset itself, so whatever reads that field sees the piece unit.
    EXPECT_EQ(coluna(w->cdsVD_Pedido_Item, "Codigo_Unidade_PV"), QStringList({"TON", "PCS", "TON", "TON", "TON"}));
    // The first item is current after loading and is not billed by pieces, so it keeps its stored
    // quantity of 1.
    EXPECT_EQ(w->cdsVD_Pedido_Item.fieldByName("Qtde_Total_Pedida_Item_PV")->asDecimal(), vx::Decimal(1));
    // The piece count enters the total as it stands: 1 + 120 + 2 + 1 + 1.
    EXPECT_EQ(w->rxCalcTotalQtde->text(), "125,000");
    // Background and text colour per row. Status 1 stays white whether or not the item is billed
    // by pieces. Items 3 and 4 share status 3 and differ in the cancellation responsible, which
    // turns cyan into light green. Item 5, at status 2 with a responsible, is grey with white
    // text.
    const std::vector<std::pair<QColor, QColor>> cores = {{Qt::white, Qt::black},
                                                          {Qt::white, Qt::black},
                                                          {QColor(0, 255, 255), Qt::black},
                                                          {QColor(128, 255, 128), Qt::black},
                                                          {QColor(128, 128, 128), Qt::white}};
    for (int linha = 0; linha < 5; ++linha) {
        const std::optional<vx::DBGridCellStyle> estilo = w->dbgr_VD_Pedido_Item->cellStyle(linha, 1);
        // A missing style has to stop the test here, since the next lines dereference the
        // optional.
        ASSERT_TRUE(estilo) << linha;
        EXPECT_EQ(estilo->background, cores[std::size_t(linha)].first) << linha;
        EXPECT_EQ(estilo->foreground, cores[std::size_t(linha)].second) << linha;
    }
    // The payment condition has two instalments of 50%, at 30 and 45 days: (30 × 50 + 45 × 50) /
    // 100 = 37.5 days.
    EXPECT_EQ(w->edtPrazo_Medio_Pagamento->text(), "37,5");
    EXPECT_TRUE(w->lblDias->isVisible());
    EXPECT_EQ(w->edtCondicaoPagamento->text(), "30/45 DIAS");
    EXPECT_EQ(w->edt_Status_Pedido->text(), "Não Finalizado");
    EXPECT_EQ(w->edtTerceiro->text(), "Forjaria Alfa");
    // The label depends on the customer: customer 1 is marked 'S' in Cliente_de_Programacao,
    // whereas customer 5, marked 'N', gives plain "Cliente" in a later test.
    EXPECT_EQ(w->lbCliente->text(), "Cliente de Programação");
    EXPECT_EQ(w->edtRepresentante->text(), "Carlos Menezes");
    EXPECT_EQ(w->edtTipo_Pedido->text(), "Venda Normal");
    EXPECT_EQ(w->edtDataEmissao->text(), "10/05/2024 09:00:00");
    EXPECT_TRUE(w->btnFinalizar->isVisible());
    EXPECT_TRUE(w->btnFinalizar->isEnabled()) << "user 1 issued order 601";
    EXPECT_FALSE(w->lbBloqueio_Credito->isVisible());
    EXPECT_FALSE(w->btnNotas_Fiscais->isVisible());
    EXPECT_FALSE(w->edtTroca->isVisible());
    // While the order is just being viewed, the buttons that start an operation are enabled and
    // the one that confirms it is not.
    for (QToolButton *b : {w->btnIncluir, w->btnAlterar, w->btnExcluir})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(w->btnconfirmar->isEnabled());
    messages.verify();
    pressKeys(w.get(), QKeySequence("Ctrl+S")); // the confirm button is disabled: nothing happens
    // The answer has to be queued before the key press, because the question appears while the key
    // is being handled. Answering No must leave the order on the server, which the count at the
    // end confirms.
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::No);
    pressKeys(w.get(), QKeySequence("Ctrl+D"));
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Pedido WHERE ID_Pedido_Venda = 601"), "1");
}

// Three separate conditions share one order: behaviour 48 hides the prices, type 4 is marked as
// not available, and customer 5 is blocked for sales. Removing the payment condition as well hides
// the average term and its label.
TEST_F(PedidoVenda, PrecosOcultosComComportamento48_TipoNaoDisponivelSem76_ClienteBloqueado)
{
    session.server.grant({}, {48});
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Tipo_Pedido_Venda = 4, ID_Terceiro = 5, ID_Condicao_Pagamento = NULL "
                                       "WHERE ID_Pedido_Venda = 601;"));
    auto w = abrir(601);
    EXPECT_FALSE(w->gbTotais->isVisible());
    // A result of -1 means the grid has no such column: the prices are taken out of the grid and
    // not just left blank.
    EXPECT_EQ(w->dbgr_VD_Pedido_Item->columnOf("Valor_Unitario_Item_PV"), -1);
    EXPECT_EQ(w->dbgr_VD_Pedido_Item->columnOf("Valor_Total_PV"), -1);
    EXPECT_EQ(w->edtTipo_Pedido->text(), "Venda Normal") << "type 4 shows as type 1 without behaviour 76";
    EXPECT_TRUE(w->lbBloqueio_Credito->isVisible());
    EXPECT_FALSE(w->edtPrazo_Medio_Pagamento->isVisible());
    EXPECT_FALSE(w->lblDias->isVisible());
    EXPECT_EQ(w->lbCliente->text(), "Cliente");
}

// Counterpart of the previous test: the same type 4, but with behaviour 76 the order shows its own
// type description instead of that of type 1.
TEST_F(PedidoVenda, TipoNaoDisponivel_Com76_MostraOProprio)
{
    session.server.grant({}, {76});
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Tipo_Pedido_Venda = 4 WHERE ID_Pedido_Venda = 601;"));
    auto w = abrir(601);
    EXPECT_EQ(w->edtTipo_Pedido->text(), "Venda Entrega ao Cliente");
    EXPECT_TRUE(w->Verificar_Tipo_PV_Nao_Disponivel());
}

TEST_F(PedidoVenda, Lucratividade_ComandoExato_RespostaSMostraAviso)
{
    // The order and its item are renumbered together so that the item still belongs to the order.
    // The quotation then gives item 1 a unit value of 1,100 against the 1,000 on the order, which
    // is what makes the warning appear.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Pedido_Venda = 527 WHERE ID_Pedido_Venda = 601;"
                                       "UPDATE VD_Pedido_Item SET ID_Pedido_Venda = 527 WHERE ID_Pedido_Venda = 601;"
                                       "INSERT INTO VD_Cotacao (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Unitario_Item_CT) "
                                       "VALUES (1, 527, 1, 1100);"));
    auto w = abrir(527);
    // The command is compared whole, so tag names, the order of the elements and the absence of
    // spaces all matter. It carries the company of the session and the order being shown.
    const QString comando = QStringLiteral(
        "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><id_empresa>1</id_empresa><id_pedido_venda>527"
        "</id_pedido_venda></verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>");
    EXPECT_TRUE(session.server.commandTexts().contains(comando));
    EXPECT_TRUE(w->lblExistem_Itens_Abaixo_da_Lucratividade_Esperada->isVisible());
    EXPECT_EQ(w->lblExistem_Itens_Abaixo_da_Lucratividade_Esperada->text(), "Existem Itens no P.V. abaixo da Lucrativida Esperada...");

    // An empty reply leaves it hidden.
    session.server.reply(QStringLiteral("SVD"), QStringLiteral("verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada"), QString());
    // Reloading asks again about the same order, so a warning already on screen has to be taken
    // down when the reply changes.
    w->Atualizar_Pedidos(false);
    EXPECT_FALSE(w->lblExistem_Itens_Abaixo_da_Lucratividade_Esperada->isVisible());

    // Without a payment condition nothing is asked.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Condicao_Pagamento = NULL WHERE ID_Pedido_Venda = 527;"));
    // Commands sent by the opening and the previous reload are still recorded; without clearing
    // them the loop below would find the earlier question and fail.
    session.server.clearRecords();
    w->Atualizar_Pedidos(false);
    for (const QString &c : session.server.commandTexts())
        EXPECT_FALSE(c.startsWith(QStringLiteral("<verificar_se_existem_itens"))) << c.toStdString();
    EXPECT_FALSE(w->lblExistem_Itens_Abaixo_da_Lucratividade_Esperada->isVisible());
}

// The status is asked of the server at each call and not taken from the loaded row, so changes
// made elsewhere are seen without a reload: 1 becomes 9 right after the update.
TEST_F(PedidoVenda, Status_LidoDoServidor_ZeroQuandoOPedidoSumiu)
{
    auto w = abrir(601);
    EXPECT_EQ(w->Retornar_Status_Pedido_Venda(), 1);
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 9 WHERE ID_Pedido_Venda = 601;"));
    EXPECT_EQ(w->Retornar_Status_Pedido_Venda(), 9);
    session.server.exec(QStringLiteral("DELETE FROM VD_Pedido WHERE ID_Pedido_Venda = 601;"));
    // The deleted order is still in the window's list at this point, yet the answer is 0 because
    // the server no longer has it. After the reload the list is empty, and the same call must cope
    // with having no current order.
    EXPECT_EQ(w->Retornar_Status_Pedido_Venda(), 0);
    w->Atualizar_Pedidos(false);
    EXPECT_TRUE(w->cdsVD_Pedido.isEmpty());
    EXPECT_EQ(w->Retornar_Status_Pedido_Venda(), 0);
    EXPECT_EQ(w->edt_Status_Pedido->text(), "");
}

TEST_F(PedidoVenda, PorNome_PedidoDeOutraEmpresaNaoAparece_PropriedadesLidas)
{
    JanelaSubstituta item(QStringLiteral("TfrmVD_Pedido_Venda_Item"));
    // The checks inside the handler would pass silently if the window were never shown, so the
    // flag records that it was.
    bool mostrado = false;
    modals.expect<TfrmVD_Pedido_Venda>("TfrmVD_Pedido_Venda", [&](TfrmVD_Pedido_Venda &w) {
        mostrado = true;
        EXPECT_TRUE(w.cdsVD_Pedido.isEmpty()) << "order 508 belongs to company 2";
        reject(w);
    });
    // Opened by name, the window gets its order through a Qt property instead of the C++ field.
    // The empty list also shows that the property was read: user 1 issued 601, which is at status
    // 1, so the pending list would not be empty.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda"), &session.main(),
                                        [](QWidget &w) { w.setProperty("ID_Pedido_Venda_Inicial", 508); });
    EXPECT_TRUE(mostrado);

    // From a quotation: the item window at once, with the quotation; then the list again.
    modals.expect<TfrmVD_Pedido_Venda>("TfrmVD_Pedido_Venda", [&](TfrmVD_Pedido_Venda &w) {
        EXPECT_FALSE(w.Criacao_de_PV_por_Cotacao) << "cleared after the item window";
        EXPECT_EQ(w.ID_Cotacao_Venda_a_Vincular, 0);
        reject(w);
    });
    // The item window receives the type of the order, the order and its first item, plus the
    // quotation number 44 that the caller passed in.
    modals.expect("TfrmVD_Pedido_Venda_Item", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"TIPO_PV", "ID_Pedido_Venda", "ID_Pedido_Venda_Item", "Criacao_de_PV_por_Cotacao",
                                             "ID_Cotacao_Venda"}),
                  QStringList({"TIPO_PV=1", "ID_Pedido_Venda=601", "ID_Pedido_Venda_Item=1", "Criacao_de_PV_por_Cotacao=true",
                               "ID_Cotacao_Venda=44"}));
        // The item window is closed without being accepted, so the reset checked above has to
        // happen on a cancelled item too.
        reject(j);
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda"), &session.main(), [](QWidget &w) {
        w.setProperty("ID_Pedido_Venda_Inicial", 601);
        w.setProperty("Criacao_de_PV_por_Cotacao", true);
        w.setProperty("ID_Cotacao_Venda_a_Vincular", 44);
    });
    modals.verify();
}

// The search window hands back a complete SELECT in its Sentenca_SQL property, and the order list
// is replaced by its result: 601 gives way to 501 and 507. The pending rules do not apply to it,
// since 507 is already at status 9.
TEST_F(PedidoVenda, Filtrar_AbreAProcuraEUsaSuaSentenca)
{
    JanelaSubstituta procura(QStringLiteral("TfrmProcura_Pedido_Venda"));
    auto w = abrir(601);
    modals.expect("TfrmProcura_Pedido_Venda", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"Flag_Grid", "Flag_Select_Todos_Campos_Pedidos"}),
                  QStringList({"Flag_Grid=false", "Flag_Select_Todos_Campos_Pedidos=true"}));
        j.setProperty("Sentenca_SQL", QStringLiteral("Select * From VD_Pedido Where ID_Pedido_Venda in (501, 507)"));
        accept(j);
    });
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsVD_Pedido, "ID_Pedido_Venda"), QStringList({"501", "507"}));
    // The current row is 501, at status 1. Moving to 507 must bring up the invoices button without
    // a reload, so its visibility follows the current row.
    EXPECT_TRUE(w->btnNotas_Fiscais->isVisible() == false);
    w->cdsVD_Pedido.locate(QStringLiteral("ID_Pedido_Venda"), vx::Value(507));
    EXPECT_TRUE(w->btnNotas_Fiscais->isVisible()) << "status 9";
    JanelaSubstituta notas(QStringLiteral("TfrmNotas_Fiscais_Faturadas_Por_Pedido"));
    modals.expect("TfrmNotas_Fiscais_Faturadas_Por_Pedido",
                  [](QWidget &j) { EXPECT_EQ(j.property("ID_Pedido_Venda").toInt(), 507); });
    click(w.get(), "btnNotas_Fiscais");
    // A search closed without a select keeps the list.
    modals.expect("TfrmProcura_Pedido_Venda", [](QWidget &j) { reject(j); });
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsVD_Pedido, "ID_Pedido_Venda"), QStringList({"501", "507"}));
}

namespace {

// One attempt to open the delivery party's register. The representatives that count are those of
// the party, not the one on the order.
struct CasoEntrega {
    int pedido;           // 501: party 2 (representatives 7 and 20); 601: party 4 (none)
    const char *vinculados;
    int representante;
    bool comportamento12;
    bool abre;
};

// Builds its own session, as Pendentes does, because the representatives on the main window change
// with each case.
class TerceiroEntrega : public ::testing::TestWithParam<CasoEntrega> {};

} // namespace

TEST_P(TerceiroEntrega, AbreSoComRepresentanteDaCarteira)
{
    const CasoEntrega &c = GetParam();
    ClientSession session(kPedidoVendaFixture, 1, 1);
    session.server.grant({"VD_Pedido_Venda"});
    if (c.comportamento12)
        session.server.grant({}, {12});
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QString::fromLatin1(c.vinculados);
    session.main().ID_Representante_Atual = c.representante;
    JanelaSubstituta terceiro(QStringLiteral("TfrmPG_Terceiro"));
    TfrmVD_Pedido_Venda w(&session.main());
    w.ID_Pedido_Venda_Inicial = c.pedido;
    // Orders 501 and 601 are opened by number, and 501 shows up for user 1 although user 3 issued
    // it: an explicit order is not held to the user's pending list.
    showWindow(&w);
    Messages messages;
    Modals modals;
    // Each case prepares for one outcome, either the register opens or the refusal is shown.
    if (c.abre)
        modals.expect("TfrmPG_Terceiro", [&](QWidget &j) {
            // The sentence is compared character by character, including its runs of spaces. Order
            // 501 delivers to party 2 and order 601 to party 4.
            EXPECT_EQ(j.property("Sentenca_SQL_Atual").toString(),
                      QStringLiteral("Select *  From PG_Terceiro  Where ID_Empresa = 1    and ID_Terceiro = %1").arg(c.pedido == 501 ? 2 : 4));
        });
    else
        messages.expect(Information,
                        "Usuário não tem permissão para consultar as informações de cadastro deste Terceiro de Entrega, pois o mesmo esta "
                        "vinculado a um Representante não constante em sua carteira de Clientes!!!");
    click(&w, "btnTerceiro_para_Entrega");
}

// Representative 20 opens the register even though order 501 itself carries representative 7,
// because party 2 is linked to both. The list "12, 30" is refused for 501 and accepted for 601,
// whose party 4 has no representatives.
INSTANTIATE_TEST_SUITE_P(PedidoVenda, TerceiroEntrega,
                         ::testing::Values(CasoEntrega{501, "12, 30", 0, false, false}, // linked elsewhere
                                           CasoEntrega{501, "12, 20", 0, false, true},  // linked to 20
                                           CasoEntrega{501, "", 7, false, true},        // is representative 7
                                           CasoEntrega{501, "", 0, false, false},       // neither
                                           CasoEntrega{501, "", 0, true, true},         // behaviour 12
                                           CasoEntrega{601, "12, 30", 0, false, true})); // no representatives: open to all

TEST_F(PedidoVenda, CabeNaTela_SaldosECadastroDoCliente)
{
    auto w = abrir(601);
    // Both the preferred and the minimum size are checked against 1280 × 800: a minimum above that
    // could not be reduced to fit by resizing.
    EXPECT_LE(w->sizeHint().width(), 1280);
    EXPECT_LE(w->sizeHint().height(), 800);
    EXPECT_LE(w->minimumSizeHint().width(), 1280);
    EXPECT_LE(w->minimumSizeHint().height(), 800);
    // These substitutes take the place of the real windows by name and have to exist before the
    // clicks that open them.
    JanelaSubstituta saldos(QStringLiteral("TfrmSaldos_em_Estoque"));
    JanelaSubstituta terceiro(QStringLiteral("TfrmPG_Terceiro"));
    modals.expect("TfrmSaldos_em_Estoque", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"Retorno_de_Lote"}), QStringList({"Retorno_de_Lote=false"}));
    });
    click(w.get(), "btnConsulta_de_Saldos_em_Estoque");
    modals.expect("TfrmPG_Terceiro", [](QWidget &j) {
        // Customer 1 is the buyer on order 601; its delivery party is 4, so this button must not
        // pick up the delivery party.
        EXPECT_EQ(j.property("Sentenca_SQL_Atual").toString(), "Select *  From PG_Terceiro  Where ID_Empresa = 1    and ID_Terceiro = 1");
    });
    click(w.get(), "btnCadastro_de_Terceiros");
    modals.verify();
}

TEST_F(PedidoVenda, MotivoDaUltimaAlteracao)
{
    auto w = abrir(601);
    EXPECT_TRUE(w->btnMotivo_Alteracao->isVisible());
    messages.expect(Information, "Não há nenhuma alteração registrada para o Pedido de Venda!");
    click(w.get(), "btnMotivo_Alteracao");
    messages.verify();
    // The change is written directly to the database, so the window has to reload before its
    // button can report it.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET Data_Alteracao_PV = '2024-05-20 14:05:09', Motivo_Alteracao_PV = 'Prazo' "
                                       "WHERE ID_Pedido_Venda = 601;"));
    w->Atualizar_Pedidos(false);
    // The date is shown day first with the time, and a carriage return, not a line feed, separates
    // the two parts.
    messages.expect(Information, "Data: 20/05/2024 14:05:09\rMotivo: Prazo");
    click(w.get(), "btnMotivo_Alteracao");
}

TEST_F(PedidoVenda, MotivoAlteracao_NaoFechaSemMotivo)
{
    TfrmVD_Pedido_Venda_Motivo_Alteracao d(&session.main());
    showWindow(&d);
    EXPECT_EQ(d.windowTitle(), "Pedido de Venda");
    // Two refusals are queued, one for the button with no text and one for Escape with just
    // spaces. Neither way out may close the dialog.
    messages.expect(Information, "É obrigatório informar um motivo para a Alteração de um PV Aprovado!")
        .expect(Information, "É obrigatório informar um motivo para a Alteração de um PV Aprovado!");
    click(&d, "btnSair");
    typeText(&d, "lbl_Motivo_Alteracao", "   ");
    pressKey(&d, Qt::Key_Escape);
    messages.verify();
    EXPECT_TRUE(d.isVisible());
    typeText(&d, "lbl_Motivo_Alteracao", "Cliente pediu outro prazo");
    click(&d, "btnSair");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The comparison is trimmed so that blanks around the text, such as those typed in the earlier
    // attempt, do not affect it.
    EXPECT_EQ(d.property("Motivo_Alteracao").toString().trimmed(), "Cliente pediu outro prazo");
}

TEST_F(PedidoVenda, PercentualComissaoDoComprador_SoCom160_ComandoERecusa)
{
    {
        // The first window lives in its own block and is destroyed before behaviour 160 is
        // granted, so that the second one is built with the new permission.
        auto w = abrir(601);
        EXPECT_FALSE(w->btnAlterar_Percentual_Comissao->isVisible());
    }
    session.server.grant({}, {160});
    JanelaSubstituta comissao(QStringLiteral("TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas"));
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET Perc_Comissao_Comprador_PV = 0.5 WHERE ID_Pedido_Venda = 601;"));
    auto w = abrir(601);
    ASSERT_TRUE(w->btnAlterar_Percentual_Comissao->isVisible());
    // Answering No ends the operation before the percentage window opens, which is why no modal is
    // expected here.
    messages.expect(Confirmation, "Confirma a alteração do Percentual de Comissão do Comprador?", Answer::No);
    click(w.get(), "btnAlterar_Percentual_Comissao");
    messages.verify();

    // Prepares one full pass: the confirmation, then a percentage window that receives the current
    // 0.5 and returns the given value. The inner handler captures by copy because it runs on the
    // later click, after this function has returned.
    const auto escolher = [this](const char *percentual) {
        messages.expect(Confirmation, "Confirma a alteração do Percentual de Comissão do Comprador?", Answer::Yes);
        modals.expect("TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas", [=](QWidget &j) {
            EXPECT_EQ(Propriedades_Recebidas(j, {"edtPercentual", "Comissao_Comprador"}),
                      QStringList({"edtPercentual=0.5", "Comissao_Comprador=true"}));
            // The percentage window reports through two properties: one says that a change was
            // made, the other carries the new value.
            j.setProperty("Alterar_Percentual", true);
            j.setProperty("Percentual_Comissao_Alterado", QString::fromLatin1(percentual));
            accept(j);
        });
    };
    // 150 is above the limit of 100, so the window refuses it after the percentage window has
    // closed, and the stored 0.5 must survive.
    escolher("150");
    messages.expect(Information, "O Percentual de Comissão do Comprador deve estar entre 0 e 100!");
    click(w.get(), "btnAlterar_Percentual_Comissao");
    messages.verify();
    EXPECT_EQ(servidor("SELECT Perc_Comissao_Comprador_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 601"), "0.5");

    // Clears the recorded commands so that the one found below belongs to this second attempt.
    session.server.clearRecords();
    escolher("1.5");
    click(w.get(), "btnAlterar_Percentual_Comissao");
    // The command carries the percentage with a decimal comma, 1,5, although the percentage window
    // returned it as 1.5.
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<alterar_percentual_comissao_comprador_vd_pedido><id_pedido_venda>601</id_pedido_venda><percentual_comissao_venda>1,5"
        "</percentual_comissao_venda></alterar_percentual_comissao_comprador_vd_pedido>"));
    EXPECT_EQ(servidor("SELECT Perc_Comissao_Comprador_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 601"), "1.5");
    // The loaded row must show the new percentage as well, without the test asking for a reload.
    EXPECT_EQ(w->cdsVD_Pedido.fieldByName("Perc_Comissao_Comprador_PV")->asDecimal(), vx::Decimal::fromString(u"1.5"));
}
