// The purchase order window: the list by creator and approver, the order opened by number, the
// type list by situation, the confirm checks in order, who inserts (the server too), deleting
// an order from a quotation and a received one, the totals asked of the server once, and the
// steel mill's spreadsheet export.

#include "client/purchasing/UfrmCO_Pedido.h"
#include "client/purchasing/UfrmCO_Pedido_Item.h"
#include "client/purchasing/tests/PedidoCompraTeste.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Users 1 and 5 buy (superior: Ana Souza, 2); 6 buys too. Supplier 40 is the steel mill (its
// CNPJ root is the configured one), 41 a person. Types 1 to 16 of company 1 ("T01"...).
const QString kPC_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai) VALUES
  (1, 'Usuário', 'usuario', 2), (2, 'Ana Souza', 'ana', NULL), (5, 'Diego Ávila', 'diego', 2), (6, 'Edu', 'edu', NULL);
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 'Matriz', 100), (2, 'Filial', NULL);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (100, 1, 'Vandrelux', 'Vandrelux Aços Ltda', '99888777000166'), (40, 1, 'Usina', 'Usina Siderúrgica S.A.', '11222333000181'),
  (41, 1, 'João', 'João da Silva', '39053344705');
INSERT INTO CO_Parametro (ID_Empresa, ID_Resp_Compra_Improdutiva, Raiz_CNPJ_Usina_Planilha_Pedido) VALUES (1, NULL, '11222333');
INSERT INTO CO_Tipo_Pedido (ID_CO_Tipo_Pedido, ID_Empresa, Descricao_CO_Tipo_Pedido, CO_Tipo_Pedido_Disponivel) VALUES
  (1, 1, 'T01', 'S'), (2, 1, 'T02', 'S'), (3, 1, 'T03', 'S'), (4, 1, 'T04', 'S'), (5, 1, 'T05', 'S'), (6, 1, 'T06', 'S'),
  (7, 1, 'T07', 'S'), (8, 1, 'T08', 'S'), (9, 1, 'T09', 'S'), (10, 1, 'T10', 'S'), (11, 1, 'T11', 'S'), (12, 1, 'T12', 'S'),
  (13, 1, 'T13', 'S'), (14, 1, 'T14', 'S'), (15, 1, 'T15', 'S'), (16, 1, 'T16', 'S');
INSERT INTO CO_Status_Pedido (ID_Status_Pedido_Compra, Descricao_Status_Pedido_Compra) VALUES
  (1, 'Não Finalizado'), (2, 'Aguardando Aprovação'), (3, 'Aprovado'), (4, 'Reprovado'), (5, 'Liquidado'), (6, 'Cancelado');
INSERT INTO CO_Status_Pedido_Item (ID_CO_Status_Pedido_Item, Descr_CO_Status_Pedido_Item) VALUES
  (1, 'Pendente'), (2, 'Liquidado'), (3, 'Reprovado'), (4, 'Cancelado');
INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra) VALUES (1, 'Nacional'), (2, 'Importação direta'), (3, 'Importação');
INSERT INTO PG_Tipo_Transporte (ID_Tipo_Transporte, Descricao_Tipo_Transporte) VALUES (1, 'Rodoviário');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (30, 1, '30 DIAS');
)");

// An order of the given type, status, creator, supplier and approver, with no item (no totals
// asked) unless a total is given.
QString pcPedido(int pedido, int tipo, int status = 1, int criador = 1, int fornecedor = 40, int aprovador = 2,
                 const char *total = "NULL")
{
    // The markers do not follow the column order: the supplier is %5, the creator %4 and the
    // status %3, while the arg calls follow the parameters. A new column needs its marker checked
    // against both. The total goes in as raw SQL text so that NULL stays unquoted.
    return QStringLiteral("INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega,"
                          " ID_Resp_Incl_Pedido_Compra, ID_Status_Pedido_Compra, ID_Responsavel_Aquisicao, ID_Condicao_Pagamento,"
                          " ID_Tipo_Transporte, ID_Origem_Compra, Valor_Total_Pedido_Compra) VALUES (%1, 1, %2, %5, 100, %4, %3, %6, 30, 1, 1, %7);")
        .arg(pedido)
        .arg(tipo)
        .arg(status)
        .arg(criador)
        .arg(fornecedor)
        .arg(aprovador)
        .arg(QLatin1String(total));
}

// The extra rows are run after the common fixture, so they may refer to its suppliers, types and
// users. The user is 1 unless a test says otherwise.
class PedidoCompra : public PedidoCompraTeste {
protected:
    explicit PedidoCompra(const QString &extra = {}, int usuario = 1) : PedidoCompraTeste(kPC_Fixture + extra, usuario) {}

    static QStringList tipos(TfrmCO_Pedido &w) { return coluna(w.cdsTipo_Pedido, QStringLiteral("ID_CO_Tipo_Pedido")); }
};

// Gives the types from 1 to 16 in ascending order without those listed; an empty list gives all
// sixteen. The order matters because the result is compared with the combo's rows one by one.
QStringList pcTiposExceto(std::initializer_list<int> fora)
{
    QStringList lista;
    for (int t = 1; t <= 16; ++t)
        if (std::find(fora.begin(), fora.end(), t) == fora.end())
            lista << QString::number(t);
    return lista;
}

} // namespace

TEST(PedidoCompraLista, ShowsTheUsersOwnOpenOrdersAndThoseHeApproves_ByNumberAnyCompanysOrderAlone)
{
    // For user 5, order 10 is his own and open, and 12 waits for his approval. Order 11 is his but
    // already approved, and 13 names him as approver but is not yet waiting for approval, so
    // neither is listed. Order 20 belongs to another company and another buyer.
    const QString pedidos = QStringLiteral(
        "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Resp_Incl_Pedido_Compra, ID_Status_Pedido_Compra,"
        " ID_Responsavel_Aquisicao) VALUES (10, 1, 1, 5, 1, 2), (11, 1, 1, 5, 3, 2), (12, 1, 1, 6, 2, 5), (13, 1, 1, 6, 1, 5),"
        " (20, 2, 1, 6, 1, 6);");
    ClientSession session(kPC_Fixture + pedidos, 1, 5);
    session.server.grant({"CO_Cadastro_Pedido_Compra"});
    // An order of another company opened by its number: the user may enter that company.
    session.server.allowCompanies({1, 2});
    {
        // The block closes the first window before the second one opens on the same session.
        TfrmCO_Pedido w(&session.main());
        showWindow(&w);
        EXPECT_EQ(w.windowTitle(), "Cadastro de Pedido de Compra");
        EXPECT_EQ(coluna(w.cdsCO_Pedido, "ID_Pedido_Compra"), QStringList({"10", "12"}));
    }
    TfrmCO_Pedido w(&session.main());
    // Set before the window is shown, the number replaces the usual list: order 20 comes alone,
    // though user 5 neither created nor approves it.
    w.setProperty("ID_Pedido_Compra", 20);
    showWindow(&w);
    EXPECT_EQ(coluna(w.cdsCO_Pedido, "ID_Pedido_Compra"), QStringList({"20"}));
    // The number serves this opening only and must not find its way into the default sentence.
    EXPECT_EQ(w.Sentenca_SQL_Padrao.contains("ID_Pedido_Compra = 20"), false);
}

// The offered types are listed in the order in which the combo must show them.
struct CasoTiposPC {
    int tipo; // 0: a new order
    QStringList oferecidos;
};

// The parameter can be read in the constructor because GoogleTest sets it before creating the
// fixture. For a new order, order 50 is still created, with type 1, so the window has a record to
// return to on cancel. Behaviour 16 is needed because inserting is refused without it.
class PedidoCompraTipos : public PedidoCompra, public ::testing::WithParamInterface<CasoTiposPC> {
protected:
    PedidoCompraTipos() : PedidoCompra(pcPedido(50, GetParam().tipo == 0 ? 1 : GetParam().tipo) + Comportamentos_Usuario({16})) {}
};

TEST_P(PedidoCompraTipos, TheTypeComboOffersBySituation)
{
    auto w = abrir();
    EXPECT_EQ(tipos(*w), pcTiposExceto({})); // at creation: every available type
    // The narrower list applies only while the record is being edited, and cancelling must bring
    // all sixteen types back.
    click(w.get(), GetParam().tipo == 0 ? "btnIncluir" : "btnAlterar");
    EXPECT_EQ(tipos(*w), GetParam().oferecidos);
    click(w.get(), "btnCancelar");
    EXPECT_EQ(tipos(*w), pcTiposExceto({}));
}

// An edited order always finds its own type in the list: 10 may change among 5, 10 and 12 to 15,
// and 9 among 6, 9 and 16. Type 16 is offered for a new order but not when changing one of type 1,
// which is the single difference between the first and last cases.
INSTANTIATE_TEST_SUITE_P(PedidoCompra, PedidoCompraTipos,
                         ::testing::Values(CasoTiposPC{0, pcTiposExceto({5, 6, 9, 10, 11, 13, 14})},
                                           CasoTiposPC{10, {"5", "10", "12", "13", "14", "15"}},
                                           CasoTiposPC{9, {"6", "9", "16"}},
                                           CasoTiposPC{1, pcTiposExceto({5, 6, 9, 10, 11, 13, 14, 16})}));

namespace {

// Starts with no order at all, so whatever the tests find in CO_Pedido they have put there
// themselves.
class PedidoCompraNovo : public PedidoCompra {
protected:
    PedidoCompraNovo() : PedidoCompra(Comportamentos_Usuario({16})) {}
};

} // namespace

TEST_F(PedidoCompraNovo, Insert_DefaultsTheDeliveryToTheCompanyTheApproverToTheSuperior_TypeSetsTheNote)
{
    // The window takes the names of the company and the buyer from the main window, which is why
    // they are set before it opens.
    session.main().Nome_Empresa_Atual = QStringLiteral("Matriz");
    session.main().Nome_Entidade_Atual = QStringLiteral("Usuário");
    auto w = abrir();
    click(w.get(), "btnIncluir");
    // Third party 100 comes from the company's own record. The text beside it is the company's
    // name, Matriz, and not the name registered for the third party.
    EXPECT_EQ(w->cdsCO_Pedido.fieldByName("ID_Terceiro_Entrega")->asInteger(), 100);
    // User 1 has entity 2 as superior in the fixture, and that entity becomes the approver.
    EXPECT_EQ(w->cdsCO_Pedido.fieldByName("ID_Responsavel_Aquisicao")->asInteger(), 2);
    EXPECT_EQ(w->edtResponsavel_Aquisicao->text(), "Ana Souza");
    EXPECT_EQ(w->edtTerceiro_Entrega->text(), "Matriz");
    EXPECT_EQ(w->edtComprador->text(), "Usuário");
    EXPECT_EQ(w->cdsCO_Pedido.fieldByName("ID_Status_Pedido_Compra")->asInteger(), 1);
    // The exact second can match only because the test clock is fixed; the expiry cases further
    // down depend on the same clock.
    EXPECT_EQ(w->cdsCO_Pedido.fieldByName("Data_Incl_Pedido_Compra")->asDateTime(), QDateTime(QDate(2025, 3, 10), QTime(10, 15, 30)));
    // Choosing a type rewrites the note: type 2 fills in the certificate text and type 3 empties
    // it again, so no text stays behind from the type chosen before.
    escolher(w->dblkpID_CO_Tipo_Pedido, "T02");
    EXPECT_EQ(w->cdsCO_Pedido.fieldByName("CO_Pedido_Observacao")->asString(), "Todos os itens tem que conter certificado de análise.");
    EXPECT_TRUE(w->edtTroca->isVisibleTo(w.get()));
    escolher(w->dblkpID_CO_Tipo_Pedido, "T03");
    EXPECT_EQ(w->cdsCO_Pedido.fieldByName("CO_Pedido_Observacao")->asString(), "");
    click(w.get(), "btnCancelar");
}

TEST_F(PedidoCompraNovo, Pickers_AskTheirTypesAndWriteTheChosenEntry_NothingChosenKeepsTheField)
{
    // A substitute is registered under the picker's window name, so the test sees what the order
    // window passes in and decides what comes back. It has to live until the last click that opens
    // it.
    JanelaSubstituta procura(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    auto w = abrir();
    click(w.get(), "btnIncluir");
    QStringList recebidas;
    // Input and output both travel as properties: the handler first records what it received, then
    // sets the chosen third party for the window to read after closing.
    modals.expect<QDialog>("TfrmProcura_Terceiro_Grid", [&](QDialog &j) {
        recebidas = Propriedades_Recebidas(j, {"Vetor_ID_Tipo_Terceiro", "ID_Tipo_Terceiro_Padrao", "Obrigatorio_Filtro_Por_CNPJ"});
        j.setProperty("ID_Terceiro_Selecionado", 40);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Usina Siderúrgica S.A."));
    });
    click(w.get(), "btnProcura_Fornecedor");
    modals.verify();
    // The first entry, the list of types, is skipped; the default type and the required CNPJ
    // filter are what is compared.
    EXPECT_EQ(recebidas.mid(1), QStringList({"ID_Tipo_Terceiro_Padrao=2", "Obrigatorio_Filtro_Por_CNPJ=true"}));
    EXPECT_EQ(w->cdsCO_Pedido.fieldByName("ID_Terceiro")->asInteger(), 40);
    EXPECT_EQ(w->edtFornecedor->text(), "Usina Siderúrgica S.A.");
    modals.expect<QDialog>("TfrmProcura_Terceiro_Grid", [&](QDialog &j) {
        recebidas = Propriedades_Recebidas(j, {"ID_Tipo_Terceiro_Padrao"});
        // An ID of 0 means that nothing was chosen. The window must then leave the field alone, so
        // the delivery stays at 100 instead of becoming 0.
        j.setProperty("ID_Terceiro_Selecionado", 0);
    });
    click(w.get(), "btnProcura_Terceiro_Entrega");
    modals.verify();
    EXPECT_EQ(recebidas, QStringList({"ID_Tipo_Terceiro_Padrao=3"}));
    EXPECT_EQ(w->cdsCO_Pedido.fieldByName("ID_Terceiro_Entrega")->asInteger(), 100); // the company's own, kept
    click(w.get(), "btnCancelar");
    // Outside editing the picker is disabled, so a third party cannot be chosen with no record
    // open to receive it.
    EXPECT_FALSE(w->btnProcura_Fornecedor->isEnabled());
}

// A condicao of 0 leaves the payment condition unset instead of writing 0 to the field.
struct CasoConfirmacaoPC {
    int tipo, origem, condicao;
    const char *ipiComplementar;
    const char *expiracao; // of origin 2 for supplier 40; null: no row
    const char *mensagem;  // null: saved
};

// The row that allows origin 2 for supplier 40 is created only when the case gives an expiry, so a
// missing row and an expired one can be told apart in the setup.
class PedidoCompraConfirmacao : public PedidoCompra, public ::testing::WithParamInterface<CasoConfirmacaoPC> {
protected:
    PedidoCompraConfirmacao()
        : PedidoCompra(Comportamentos_Usuario({16})
                       + (GetParam().expiracao
                              ? QStringLiteral("INSERT INTO PG_Origem_Compra_Terceiro (ID_Terceiro, ID_Origem_Compra, Data_Expiracao)"
                                               " VALUES (40, 2, '%1');")
                                    .arg(QLatin1String(GetParam().expiracao))
                              : QString()))
    {
    }
};

TEST_P(PedidoCompraConfirmacao, ChecksInOrder_TheFirstFailingStopsWithItsMessage)
{
    const CasoConfirmacaoPC &c = GetParam();
    auto w = abrir();
    click(w.get(), "btnIncluir");
    // The values go straight into the dataset, past the combos and pickers, so the checks made on
    // confirming are tested by themselves.
    auto &d = w->cdsCO_Pedido;
    d.fieldByName("ID_CO_Tipo_Pedido")->setAsInteger(c.tipo);
    d.fieldByName("ID_Terceiro")->setAsInteger(40);
    d.fieldByName("ID_Tipo_Transporte")->setAsInteger(1);
    d.fieldByName("ID_Origem_Compra")->setAsInteger(c.origem);
    if (c.condicao)
        d.fieldByName("ID_Condicao_Pagamento")->setAsInteger(c.condicao);
    d.fieldByName("Vlr_Tot_IPI_Complementar")->setAsString(QString::fromLatin1(c.ipiComplementar));
    if (c.mensagem)
        messages.expect(Information, QString::fromUtf8(c.mensagem));
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Atualizacao_OK must agree with the server: after a refusal no order may exist there, and
    // after a success exactly one.
    EXPECT_EQ(w->Atualizacao_OK, c.mensagem == nullptr);
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Pedido"), c.mensagem ? "0" : "1");
    if (!c.mensagem) {
        // The test sets none of these four fields. They come from the defaults of the insert and
        // must reach the server along with the rest.
        EXPECT_EQ(servidor("SELECT ID_Resp_Incl_Pedido_Compra FROM CO_Pedido"), "1");
        EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido"), "1");
        EXPECT_EQ(servidor("SELECT ID_Terceiro_Entrega FROM CO_Pedido"), "100");
        EXPECT_EQ(servidor("SELECT ID_Responsavel_Aquisicao FROM CO_Pedido"), "2");
        // The test gives no order number, so the window must have obtained the one stored by the
        // server.
        EXPECT_EQ(w->cdsCO_Pedido.fieldByName("ID_Pedido_Compra")->asInteger(),
                  servidor("SELECT ID_Pedido_Compra FROM CO_Pedido").toInt()); // the list stands on the new order
    } else {
        // A refused confirmation leaves the record in edit, and it has to be cancelled before the
        // window goes.
        click(w.get(), "btnCancelar");
    }
}

// The first case has both a payment condition and origin 3, and the message about the condition
// wins. Origin 2 is refused alike for a row that expired the day before the test clock and for no
// row at all, but accepted on the expiry day itself. The last case repeats type 8 without a
// condition and is saved.
INSTANTIATE_TEST_SUITE_P(
    PedidoCompra, PedidoCompraConfirmacao,
    ::testing::Values(
        CasoConfirmacaoPC{8, 3, 30, "0", nullptr,
                          "Não é permitido informar Condição de Pagamento para pedidos complementares somente de ICMS!"},
        CasoConfirmacaoPC{16, 1, 30, "5", nullptr, "Não é permitido criar pedidos de compra complementares de IPI para Serviços de Transporte!"},
        CasoConfirmacaoPC{2, 3, 30, "0", nullptr,
                          "Somente é possível setar a Origem da Compra como \"Importação\" para pedidos de compra de Materiais Produtivos!!!"},
        CasoConfirmacaoPC{15, 1, 30, "0", nullptr,
                          "Não é permitido informar Condição de Pagamento para pedidos de beneficiamento externo de materiais improdutivos sem cotação!"},
        CasoConfirmacaoPC{1, 2, 30, "0", "2025-03-09", "Origem da Compra não disponível para este Fornecedor. Contatar Depto. Fiscal!"},
        CasoConfirmacaoPC{1, 2, 30, "0", nullptr, "Origem da Compra não disponível para este Fornecedor. Contatar Depto. Fiscal!"},
        CasoConfirmacaoPC{1, 2, 30, "0", "2025-03-10", nullptr}, // expiring today: still available
        CasoConfirmacaoPC{8, 1, 0, "0", nullptr, nullptr}));      // complementary: no condition needed

// This fixture gives user 1 no behaviour 16. The window refuses before starting the insert, so the
// dataset stays in Browse; the same insert sent without the window must meet the same rule on the
// server.
TEST_F(PedidoCompra, Insert_WithoutBehaviour16_IsRefusedByTheWindowAndByTheServer)
{
    auto w = abrir();
    messages.expect(Information, "Você não tem habilitação para inclusão de Pedidos de Compra!");
    click(w.get(), "btnIncluir");
    messages.verify();
    EXPECT_EQ(w->cdsCO_Pedido.state(), vx::DataSetState::Browse);
    // A hand-written apply of the same insert.
    const vx::ApplyResult r = session.main().Conexao()->apply(
        {QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido"), 0,
         {{vx::DeltaAction::Insert, {},
           {{QStringLiteral("ID_Empresa"), vx::Value(1)}, {QStringLiteral("ID_CO_Tipo_Pedido"), vx::Value(1)},
            {QStringLiteral("ID_Resp_Incl_Pedido_Compra"), vx::Value(1)}, {QStringLiteral("ID_Status_Pedido_Compra"), vx::Value(1)}}}}});
    // An ASSERT, because the next line reads the first error and must not run on an empty list.
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].message, "Você não tem habilitação para inclusão de Pedidos de Compra!");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Pedido"), "0");
}

TEST_F(PedidoCompraNovo, TheServerKeepsStatusAndTotals_AndAnotherUsersOrderOfAServiceType)
{
    // Both orders belong to user 5 while user 1 makes the changes. They differ in type, 6 against
    // 1, which decides whether behaviour 16 is enough.
    session.server.exec(pcPedido(60, 6, 1, 5) + pcPedido(61, 1, 1, 5));
    // Sends an update straight to the provider with the order number as key and a single changed
    // column, so each answer concerns that column alone. The parameter coluna hides the helper of
    // the same name.
    const auto alterar = [&](int pedido, const char *coluna, const vx::Value &valor) {
        return session.main().Conexao()->apply({QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido"), 0,
                                                {{vx::DeltaAction::Update, {{QStringLiteral("ID_Pedido_Compra"), vx::Value(pedido)}},
                                                  {{QString::fromLatin1(coluna), valor}}}}});
    };
    const vx::ApplyResult servico = alterar(60, "CO_Pedido_Observacao", vx::Value("outra"));
    ASSERT_EQ(servico.errors.size(), 1u);
    EXPECT_EQ(servico.errors[0].message, "Alteração de Pedido de Compra não permitida para o usuário atual!");
    // Order 61 accepts a new note from this user, so the refusal here is due to the column and not
    // to the order or the user.
    const vx::ApplyResult status = alterar(61, "ID_Status_Pedido_Compra", vx::Value(3));
    ASSERT_EQ(status.errors.size(), 1u);
    EXPECT_EQ(status.errors[0].message, "O campo ID_Status_Pedido_Compra do Pedido de Compra é gravado somente pelo servidor.");
    EXPECT_TRUE(alterar(61, "CO_Pedido_Observacao", vx::Value("ok")).errors.empty()); // 16 on a productive order of another buyer
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 61"), "1");
}

TEST_F(PedidoCompra, Edit_Type11AndClosedStatusesAndOtherUsers_AreRefused)
{
    // Order 70 is user 1's own and open, so only its type 11 stands in the way. Order 71 was
    // created by user 6 and is listed because it waits for user 1's approval, which does not
    // entitle him to change it.
    session.server.exec(pcPedido(70, 11) + pcPedido(71, 1, 2, 6, 40, 1));
    auto w = abrir();
    // Fixes the order of the rows, since the first two clicks count on 70 being current and last()
    // on reaching 71.
    ASSERT_EQ(coluna(w->cdsCO_Pedido, "ID_Pedido_Compra"), QStringList({"70", "71"}));
    messages.expect(Information, "Pedido não pode ser alterado!");
    click(w.get(), "btnAlterar");
    messages.expect(Information, "A Exclusão de pedidos de compra de beneficiamento não é permitida!");
    click(w.get(), "btnExcluir");
    w->cdsCO_Pedido.last();
    messages.expect(Information, "Alteração de Pedido de Compra não permitida para o usuário atual!");
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_EQ(w->cdsCO_Pedido.state(), vx::DataSetState::Browse);
}

namespace {

// Order 12 of user 1: item 1 of no quotation (the grid's current row), item 2 from quotation 7,
// approved with its supplier; order 14 has a received item.
const QString kPC_Cotacao = QStringLiteral(R"(
INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Status_Cotacao) VALUES (7, 1, 3);
INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Cotacao_Item_Aprovado, Data_Aprovacao_Item)
  VALUES (7, 1, 40, 1, 'S', '2025-03-01 10:00:00');
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_CO_Status_Pedido_Item, Quantidade_Pedido, Preco_Pedido,
  ID_Cotacao, Qtde_Recebida_Pedido) VALUES (12, 1, 1, 1, 10, NULL, 0), (12, 2, 1, 1, 10, 7, 0), (14, 1, 1, 2, 10, NULL, 1);
)");

// Each order's total of 20 agrees with its items: 1 x 10 twice for order 12, and 2 x 10 for order
// 14. With a total already there, opening them sends no totals command.
class PedidoCompraExclusao : public PedidoCompra {
protected:
    PedidoCompraExclusao()
        : PedidoCompra(pcPedido(12, 3, 1, 1, 40, 2, "20") + pcPedido(14, 3, 1, 1, 40, 2, "20") + kPC_Cotacao)
    {
    }
};

} // namespace

TEST_F(PedidoCompraExclusao, AnItemFromAQuotation_NotTheCurrentOne_TakesTheQuotationPath)
{
    auto w = abrir();
    ASSERT_TRUE(w->cdsCO_Pedido.locate("ID_Pedido_Compra", vx::Value(12)));
    // Loads the items of the order just located. The check that follows makes sure that the
    // current item is the one without a quotation, so the window must search all the items to find
    // the link.
    w->Mostrar_Pedido_Atual();
    ASSERT_EQ(w->cdsCO_Pedido_Item.fieldByName("ID_Pedido_Compra_Item")->asInteger(), 1);
    messages.expect(Confirmation,
                    "Com a Exclusão deste Pedido de Compra, a cotação voltará para o Status de Não Finalizada, e as aprovações "
                    "efetuadas serão canceladas! Confirma a operação ?",
                    Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    // The command carries only the order number, so it is the server that finds the quotation
    // behind it.
    EXPECT_EQ(comandos("excluir_co_pedido_proveniente_de_cotacao"),
              QStringList({"<excluir_co_pedido_proveniente_de_cotacao><id_pedido_compra>12</id_pedido_compra>"
                           "</excluir_co_pedido_proveniente_de_cotacao>"}));
    // The server undoes the approval along with the order: the quotation goes from status 3 back
    // to 1, and the supplier's approval from S to N.
    EXPECT_EQ(servidor("SELECT ID_Status_Cotacao FROM CO_Cotacao WHERE ID_Cotacao = 7"), "1");
    EXPECT_EQ(servidor("SELECT Cotacao_Item_Aprovado FROM CO_Cotacao_Item_Terceiro"), "N");
    EXPECT_EQ(coluna(w->cdsCO_Pedido, "ID_Pedido_Compra"), QStringList({"14"}));
}

TEST_F(PedidoCompraExclusao, AReceivedItem_RefusesTheDeletion_AndNoIsNoCommand)
{
    auto w = abrir();
    // Order 14 has a received quantity of 1. The refusal comes as plain information, with no
    // confirmation asked first.
    ASSERT_TRUE(w->cdsCO_Pedido.locate("ID_Pedido_Compra", vx::Value(14)));
    messages.expect(Information, "Exclusão não permitida, existem itens do Pedido de Compra que já foram recebidos");
    click(w.get(), "btnExcluir");
    ASSERT_TRUE(w->cdsCO_Pedido.locate("ID_Pedido_Compra", vx::Value(12)));
    messages.expect(Confirmation,
                    "Com a Exclusão deste Pedido de Compra, a cotação voltará para o Status de Não Finalizada, e as aprovações "
                    "efetuadas serão canceladas! Confirma a operação ?",
                    Answer::No);
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_TRUE(comandos("excluir_co_pedido").isEmpty());
    // Both orders are still there, after the refusal for 14 and after the No for 12.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Pedido"), "2");
}

TEST_F(PedidoCompra, Totals_AskedOfTheServerOncePerOrderShown)
{
    // Both orders are stored without a total, which is what makes the window ask the server for
    // it.
    session.server.exec(pcPedido(12, 1) + pcPedido(13, 1)
                        + "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_CO_Status_Pedido_Item, Quantidade_Pedido,"
                          " Preco_Pedido, Vlr_Desconto_Pedido, Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Reducao_ICMS_CO_Pedido)"
                          " VALUES (12, 1, 1, 10, 5.00, 5.00, 10, 18, 0), (13, 1, 1, 4, 0, 0, 10, 18, 0);");
    auto w = abrir();
    // Opening the window shows order 12 only, so nothing may be asked yet for order 13.
    EXPECT_EQ(comandos("atualizar_totais_co_pedido"),
              QStringList({"<atualizar_totais_co_pedido><id_pedido_compra>12</id_pedido_compra></atualizar_totais_co_pedido>"}));
    // 10 x 5.00 less the discount of 5.00 gives 45.00. ICMS at 18% is 8.10 and IPI at 10% is 4.50.
    // The order's total adds the IPI but not the ICMS: 45.00 + 4.50 = 49.50.
    EXPECT_EQ(find<vx::DBCalcEdit>(w.get(), "dbedtValor_Total_ICMS")->text(), "8,10");
    EXPECT_EQ(find<vx::DBCalcEdit>(w.get(), "dbedtValor_Total_IPI")->text(), "4,50");
    EXPECT_EQ(find<vx::DBCalcEdit>(w.get(), "dbedtValor_Total_Pedido_Compra")->text(), "49,50");
    // Clears the recorded commands so that the next count covers order 13 alone.
    session.server.clearRecords();
    click(w.get(), "btnProximo"); // order 13: price 0, its total stays 0
    // The total is still 0 after the answer, and that must not make the window ask again: one
    // command, not a repeated one.
    EXPECT_EQ(comandos("atualizar_totais_co_pedido").size(), 1);
    EXPECT_EQ(w->cdsCO_Pedido.fieldByName("ID_Pedido_Compra")->asInteger(), 13);
}

TEST_F(PedidoCompra, Items_ShowTheComposedDescription_DoubleClickOpensTheItemWindowOnTheItem)
{
    // The three items cover the ways a description is composed: with every part, with no product,
    // and with the product alone.
    session.server.exec(pcPedido(12, 1, 1, 1, 40, 2, "1")
                        + "INSERT INTO CE_Produto (ID_Produto, Descricao_Produto) VALUES (4, 'BOBINA 1,50');"
                          "INSERT INTO CE_Tipo_Protetivo (ID_Tipo_Protetivo, Sigla_Tipo_Protetivo) VALUES (2, 'OL');"
                          "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_CO_Status_Pedido_Item, ID_Produto,"
                          " Cod_Tipo_Revestimento, ID_Tipo_Protetivo, Descr_Compl_Item_PedCompra, Preco_Pedido) VALUES"
                          " (12, 1, 1, 4, 'Z275', 2, 'Laminada', 0), (12, 2, 2, NULL, NULL, NULL, 'Corte', 0),"
                          " (12, 3, 1, 4, NULL, NULL, NULL, 0);");
    auto w = abrir();
    // The parts are joined in the order product, coating, protective code and complement. Empty
    // parts add no space, so item 2 is just Corte and item 3 just the product.
    EXPECT_EQ(coluna(w->cdsCO_Pedido_Item, "Descricao_Produto"), QStringList({"BOBINA 1,50 Z275 OL Laminada", "Corte", "BOBINA 1,50"}));
    EXPECT_EQ(coluna(w->cdsCO_Pedido_Item, "Descr_CO_Status_Pedido_Item"), QStringList({"Pendente", "Liquidado", "Pendente"}));
    EXPECT_TRUE(w->btnPedido_Venda_Vinculado->isVisibleTo(w.get()));
    // Moves off the first item, so that the check in the item window shows that it follows the
    // grid and does not simply open on the first row.
    w->cdsCO_Pedido_Item.locate("ID_Pedido_Compra_Item", vx::Value(qint64(2)));
    // The item window receives all the items of the order and stands on the chosen one. Type,
    // supplier and approver are passed along from the order.
    modals.expect<TfrmCO_Pedido_Item>("TfrmCO_Pedido_Item", [](TfrmCO_Pedido_Item &i) {
        EXPECT_EQ(coluna(i.cdsCO_Pedido_Item, "ID_Pedido_Compra_Item"), QStringList({"1", "2", "3"}));
        EXPECT_EQ(i.cdsCO_Pedido_Item.fieldByName("ID_Pedido_Compra_Item")->asInteger(), 2);
        EXPECT_EQ(i.ID_Tipo_Pedido_Compra, 1);
        EXPECT_EQ(i.ID_Fornecedor, 40);
        EXPECT_EQ(i.ID_Responsavel_Aquisicao, 2);
    });
    doubleClickCurrent(w->gridItens);
    modals.verify();
    // The added condition keeps order 12 in the list when the sentence runs again, even if the
    // order no longer meets the other conditions.
    EXPECT_TRUE(w->Sentenca_SQL_Padrao.endsWith(" or ID_Pedido_Compra = 12"));
}

TEST_F(PedidoCompra, ViewQuotation_RefusedWhileEditing_NoneLinked_OpensTheLinkedOne)
{
    // In order 12 the quotation is on the second item and not on the first, so the link must be
    // looked for beyond the current row. Order 13 has none.
    session.server.exec(pcPedido(12, 1, 1, 1, 40, 2, "1") + pcPedido(13, 1, 1, 1, 40, 2, "1")
                        + "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Status_Cotacao) VALUES (7, 1, 3);"
                          "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_CO_Status_Pedido_Item, ID_Cotacao) VALUES"
                          " (12, 1, 1, NULL), (12, 2, 1, 7), (13, 1, 1, NULL);");
    JanelaSubstituta cotacao(QStringLiteral("TfrmCO_Cotacao"));
    auto w = abrir();
    // User 1 may edit here without behaviour 16, since the order is his own and open. The edit is
    // cancelled afterwards because the query would be refused again.
    click(w.get(), "btnAlterar");
    messages.expect(Information, "Não é permitido efetuar consultas enquanto o registro estiver em edição!");
    click(w.get(), "btnVisualizar_Cotacao");
    click(w.get(), "btnCancelar");
    QStringList recebidas;
    modals.expect<QDialog>("TfrmCO_Cotacao", [&](QDialog &j) { recebidas = Propriedades_Recebidas(j, {"ID_Cotacao_Selecionada"}); });
    click(w.get(), "btnVisualizar_Cotacao");
    modals.verify();
    EXPECT_EQ(recebidas, QStringList({"ID_Cotacao_Selecionada=7"}));
    click(w.get(), "btnProximo");
    messages.expect(Information, "Não existe nenhuma cotação vinculada a este Pedido de Compra!");
    click(w.get(), "btnVisualizar_Cotacao");
    messages.verify();
}

struct CasoExportacaoPC {
    int fornecedor;
    const char *mensagem; // null: the spreadsheet window opens
};

// The supplier's order number has blanks around it and differs on the second item, to show which
// one goes into the file name and how it is trimmed.
class PedidoCompraExportacao : public PedidoCompra, public ::testing::WithParamInterface<CasoExportacaoPC> {
protected:
    PedidoCompraExportacao()
        : PedidoCompra(pcPedido(123, 1, 1, 1, GetParam().fornecedor, 2, "1")
                       + "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_CO_Status_Pedido_Item,"
                         " Nr_Pedido_no_Fornecedor) VALUES (123, 1, 1, ' PX-9 '), (123, 2, 1, 'OUTRO');")
    {
    }
};

TEST_P(PedidoCompraExportacao, OnlyTheConfiguredMillsOrdersAreExported_NamedByNumberAndSupplierOrder)
{
    JanelaSubstituta planilha(QStringLiteral("TfrmCO_Pedido_Exportacao_Planilha_CSN"));
    auto w = abrir();
    // The question is asked for both suppliers, including the one whose export is then refused.
    messages.expect(Confirmation, "Confirma a exportação do Pedido de Compra para planilha?", Answer::Yes);
    QStringList recebidas;
    // Just one of the two is expected: the refusal message or the spreadsheet window.
    if (GetParam().mensagem) {
        messages.expect(Information, QString::fromUtf8(GetParam().mensagem));
    } else {
        modals.expect<QDialog>("TfrmCO_Pedido_Exportacao_Planilha_CSN", [&](QDialog &j) {
            recebidas = Propriedades_Recebidas(j, {"ID_Terceiro_Selecionado", "Nome_Pasta_de_Trabalho", "ID_Pedido_Compra_Selecionado"});
        });
    }
    click(w.get(), "btnExportar_Pedido_de_Compra");
    messages.verify();
    if (!GetParam().mensagem) {
        modals.verify();
        // The workbook name is the order number padded to eight digits, an underscore and the
        // first item's supplier number without blanks, so 123 and PX-9 give 00000123_PX-9.
        EXPECT_EQ(recebidas, QStringList({"ID_Terceiro_Selecionado=40", "Nome_Pasta_de_Trabalho=00000123_PX-9", "ID_Pedido_Compra_Selecionado=123"}));
    }
}

// Supplier 40 qualifies because its CNPJ begins with the root configured in CO_Parametro; supplier
// 41 has the number of a person, which does not.
INSTANTIATE_TEST_SUITE_P(PedidoCompra, PedidoCompraExportacao,
                         ::testing::Values(CasoExportacaoPC{40, nullptr},
                                           CasoExportacaoPC{41, "Recurso não habilitado para o Terceiro selecionado!"}));

TEST(PedidoCompraDireitos, WithoutTheOrdersMenu_TheServerRefusesTheChangeAndTheCommands)
{
    // User 1 created order 12 and has behaviour 16, so the missing menu right is the only reason
    // left for a refusal.
    ClientSession semDireito(kPC_Fixture + pcPedido(12, 1) + Comportamentos_Usuario({16}));
    semDireito.server.grant({"CO"}); // the purchasing menu itself: its windows read, none of its items writes
    // The server may refuse with an error in the result or by throwing ConnectionError, and either
    // one counts.
    bool recusada = false;
    try {
        recusada = !semDireito.main()
                        .Conexao()
                        ->apply({QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido"), 0,
                                 {{vx::DeltaAction::Update, {{QStringLiteral("ID_Pedido_Compra"), vx::Value(12)}},
                                   {{QStringLiteral("CO_Pedido_Observacao"), vx::Value("x")}}}}})
                        .errors.empty();
    } catch (const vx::ConnectionError &) {
        recusada = true;
    }
    EXPECT_TRUE(recusada);
    QString resposta;
    try {
        resposta = semDireito.main().Conexao()->executeMethod(
            QStringLiteral("Executar_SCO_COM"),
            QStringLiteral("<atualizar_totais_co_pedido><id_pedido_compra>12</id_pedido_compra></atualizar_totais_co_pedido>"));
    } catch (const vx::ConnectionError &e) {
        // A thrown refusal is turned into the same text that a rejecting answer carries, so one
        // check covers both.
        resposta = QStringLiteral("mensagem_rejeicao: ") + QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(resposta.contains("mensagem_rejeicao")) << resposta.toStdString();
    // The note is still empty on the server, so the refused update wrote nothing.
    EXPECT_EQ(semDireito.server.value("SELECT CO_Pedido_Observacao FROM CO_Pedido"), "");
}
