// The purchasing registers: order types of the current company ("Disponível" only while editing,
// the entry operations of the company as the default), the seven status registers (the code
// fixed while a saved row is edited, free again after Confirm and Esc; a code in use is not
// deleted), the menu grant each apply needs, and the company's purchasing parameters.

#include "client/purchasing/UfrmCO_Parametro.h"
#include "client/purchasing/UfrmCO_Pedido.h"
#include "client/purchasing/UfrmCO_Status_Contrato.h"
#include "client/purchasing/UfrmCO_Status_Contrato_Item_Receb.h"
#include "client/purchasing/UfrmCO_Status_Cotacao.h"
#include "client/purchasing/UfrmCO_Status_Pedido.h"
#include "client/purchasing/UfrmCO_Status_Pedido_Item.h"
#include "client/purchasing/UfrmCO_Status_Requisicao.h"
#include "client/purchasing/UfrmCO_Status_Requisicao_Item.h"
#include "client/purchasing/UfrmCO_Tipo_Pedido.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>

using namespace vx::test;

namespace {

// Rows are chosen so the tests can tell the cases apart. The status tables hold two rows, one that
// a document row references and one that nothing references: order 10 uses order status 3 and
// leaves 1 free. Type code 1 exists in both companies, so a type is identified by company and code
// together. Of the five operations, only 1 and 4 are entries, available and of company 1. Company
// 2 gets no CO_Parametro row. A change here shifts the row counts, lists and refusals expected
// below.
const QString kCadastrosComprasFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (2, 'Ana Souza', 'ana'), (4, 'Carla Dias', 'carla');
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (2, 1, 'S');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Descricao_Entrada_Saida, Entrada_Saida_Disponivel) VALUES
  (1, 1, 'E', 'Compra para Industrialização', 'S'), (1, 2, 'S', 'Venda de Produção', 'S'), (1, 3, 'E', 'Compra Antiga', 'N'),
  (1, 4, 'E', 'Aquisição de Serviço', 'S'), (2, 5, 'E', 'Compra da Filial', 'S');
INSERT INTO CO_Tipo_Pedido (ID_CO_Tipo_Pedido, ID_Empresa, Descricao_CO_Tipo_Pedido, CO_Tipo_Pedido_Disponivel) VALUES
  (1, 1, 'MATERIAIS PRODUTIVOS', 'S'), (6, 1, 'SERVIÇOS', 'S'), (1, 2, 'MATERIAIS DA FILIAL', 'S');
INSERT INTO CO_Status_Pedido (ID_Status_Pedido_Compra, Descricao_Status_Pedido_Compra) VALUES (1, 'Não Finalizado'), (3, 'Aprovado');
INSERT INTO CO_Status_Pedido_Item (ID_CO_Status_Pedido_Item, Descr_CO_Status_Pedido_Item) VALUES (1, 'Pendente'), (2, 'Liquidado');
INSERT INTO CO_Status_Requisicao (ID_Status_Requisicao, Descricao_Status_Requisicao) VALUES (1, 'Em Digitação'), (3, 'Aprovada');
INSERT INTO CO_Status_Requisicao_Item (ID_Status_Requisicao_Item, Descricao_Status_Requisicao_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');
INSERT INTO CO_Status_Cotacao (ID_Status_Cotacao, Descricao_Status_Cotacao) VALUES (1, 'Em Digitação'), (5, 'Reprovada');
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra) VALUES (10, 1, 6, 3);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_CO_Status_Pedido_Item) VALUES (10, 1, 1);
INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, ID_Status_Requisicao) VALUES (20, 1, 3);
INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Status_Requisicao_Item) VALUES (20, 1, 1, 1);
INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Status_Cotacao) VALUES (30, 1, 1);
INSERT INTO CO_Parametro (ID_Empresa, ID_Resp_Compra_Improdutiva, Nota_Portal_Fornecedor) VALUES (1, 4, 'Cadastre no portal.');
INSERT INTO CO_Status_Contrato (ID_Status_Contrato, Descricao_Status_Contrato) VALUES (1, 'Não Finalizado'), (5, 'Cancelado');
INSERT INTO CO_Status_Contrato_Item_Receb (ID_Status_Contrato_Item_Receb, Descr_Status_Contrato_Receb) VALUES (1, 'Aguardando Aprovação'), (3, 'Reprovado');
INSERT INTO CO_Contrato (ID_Contrato, ID_Empresa, ID_Status_Contrato) VALUES (40, 1, 1);
INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item, ID_Empresa) VALUES (40, 1, 1);
INSERT INTO CO_Contrato_Item_Recebimento (ID_Empresa, ID_Contrato, ID_Contrato_Item, ID_Status_Contrato_Item_Receb) VALUES (1, 40, 1, 1);
INSERT INTO CO_Status_Recebimento (ID_Status_Recebimento, Descricao_Status_Recebimento) VALUES (1, 'Em Digitação'), (4, 'Cancelado');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Status_Recebimento) VALUES (50, 1, 1);
)");

// These are the provider names used in the refusal test below without their "dsp" prefix, so a
// register added to one list belongs in the other as well.
const QStringList kCadastrosComprasMenus = {"CO_Tipo_Pedido", "CO_Status_Pedido", "CO_Status_Pedido_Item", "CO_Status_Requisicao",
                                            "CO_Status_Requisicao_Item", "CO_Status_Cotacao", "CO_Parametro",
                                            "CO_Status_Contrato", "CO_Status_Contrato_Item_Receb", "CO_Status_Recebimento"};

// Opens the session in the chosen company with the rows above and the menu grants already in
// place, so a test body can open a window or apply a change at once.
class CadastrosCompras : public RegistroTeste {
protected:
    // The default argument also makes this the default constructor that TEST_F needs; a derived
    // fixture passes another company.
    explicit CadastrosCompras(int empresa = 1) : RegistroTeste(kCadastrosComprasFixture, empresa)
    {
        // The session belongs to the base class, so it already exists here. The grants precede the
        // test body and therefore its first window or apply.
        session.server.grant(kCadastrosComprasMenus);
    }
};

// One status register as plain strings, from which the test builds the window, widget names,
// provider name and SQL.
struct CadastroCompras_Caso {
    // titulo holds accented text and is read as UTF-8, while the other four are ASCII identifiers
    // read as Latin-1. codigo and descricao are column names that also give the edit names once
    // "dbedt" is put in front.
    const char *classe, *titulo, *tabela, *codigo, *descricao;
    // emUso must be a code some fixture row references, and livre one that none does; both must
    // exist in the table, or the final row count no longer fits.
    int emUso, livre;
    // The whole message expected from the server, with the code in use written into it, so it has
    // to change together with emUso.
    const char *recusa;
};

// WithParamInterface is used rather than TestWithParam because CadastrosCompras already brings in
// the test base class, and a second one would make it ambiguous.
class CadastroComprasStatus : public CadastrosCompras, public ::testing::WithParamInterface<CadastroCompras_Caso> {};

} // namespace

TEST_F(CadastrosCompras, TipoPedido_DaEmpresaAtual_DisponivelSoEmEdicao_EntradaPadrao)
{
    auto w = abrir<TfrmCO_Tipo_Pedido>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Tipos de Pedido");
    EXPECT_EQ(coluna(w->cdsCadastro, "Descricao_CO_Tipo_Pedido"), QStringList({"MATERIAIS PRODUTIVOS", "SERVIÇOS"}));
    // The list must come out by description: operation 4 precedes operation 1. Operation 2 is an
    // exit, 3 is marked unavailable and 5 belongs to company 2, so none of them may appear.
    auto *entrada = find<QComboBox>(w.get(), "dblkpID_Entrada_Saida_Padrao");
    QStringList entradas;
    // Blank entries are skipped, so the comparison covers only the real operations.
    for (int i = 0; i < entrada->count(); ++i)
        if (!entrada->itemText(i).isEmpty())
            entradas << entrada->itemText(i);
    EXPECT_EQ(entradas, QStringList({"Aquisição de Serviço", "Compra para Industrialização"}));
    auto *disponivel = find<QComboBox>(w.get(), "dbcbCO_Tipo_Pedido_Disponivel");
    auto *codigo = find<QWidget>(w.get(), "dbedtID_CO_Tipo_Pedido");
    EXPECT_FALSE(disponivel->isEnabled());

    // A new row needs a code, so unlike in a change of a saved row the code stays open here.
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(disponivel->isEnabled());
    EXPECT_TRUE(codigo->isEnabled());
    typeText(w.get(), "dbedtID_CO_Tipo_Pedido", "17");
    typeText(w.get(), "dbedtDescricao_CO_Tipo_Pedido", "SUCATA");
    escolher(disponivel, "Não");
    escolher(entrada, "Compra para Industrialização");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    // The three columns are joined into one string: company 1, which nobody typed, then N for the
    // chosen "Não", then 1, the id behind the chosen operation's description.
    EXPECT_EQ(servidor("SELECT ID_Empresa || CO_Tipo_Pedido_Disponivel || ID_Entrada_Saida_Padrao FROM CO_Tipo_Pedido WHERE ID_CO_Tipo_Pedido = 17"),
              "1N1");

    // Ctrl+A fixes the code, Esc frees it; Edit and Enter (confirm) the same.
    w->cdsCadastro.locate(QStringLiteral("ID_CO_Tipo_Pedido"), vx::Value(6));
    pressKeys(w.get(), QKeySequence("Ctrl+A"));
    EXPECT_FALSE(codigo->isEnabled());
    EXPECT_TRUE(disponivel->isEnabled());
    pressKey(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(codigo->isEnabled());
    EXPECT_FALSE(disponivel->isEnabled());
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(codigo->isEnabled());
    // Enter goes to the description because the code edit is disabled at this point. Nothing was
    // altered, so this also shows that confirming an unchanged row ends the edit.
    pressKey(find<QWidget>(w.get(), "dbedtDescricao_CO_Tipo_Pedido"), Qt::Key_Return);
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(codigo->isEnabled());
}

// Marking a type unavailable only takes it out of the choices for orders; an order that already
// has it keeps the code.
TEST_F(CadastrosCompras, TipoPedido_SalvoNao_SaiDaListaDoPedido_OPedidoDoTipoOMantem)
{
    // The order window has its own menu item, which is not among those the fixture grants.
    session.server.grant({"CO_Cadastro_Pedido_Compra"});
    auto w = abrir<TfrmCO_Tipo_Pedido>();
    w->cdsCadastro.locate(QStringLiteral("ID_CO_Tipo_Pedido"), vx::Value(6));
    click(w.get(), "btnAlterar");
    escolher(find<QComboBox>(w.get(), "dbcbCO_Tipo_Pedido_Disponivel"), "Não");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT CO_Tipo_Pedido_Disponivel FROM CO_Tipo_Pedido WHERE ID_Empresa = 1 AND ID_CO_Tipo_Pedido = 6"), "N");
    // Opened only after the type was saved, so its list is loaded from the changed row. With type
    // 6 now "N", company 1 has just type 1 left to offer, and company 2's type 1 must not show up.
    auto pedido = abrir<TfrmCO_Pedido>();
    EXPECT_EQ(coluna(pedido->cdsTipo_Pedido, "Descricao_CO_Tipo_Pedido"), QStringList({"MATERIAIS PRODUTIVOS"}));
    EXPECT_EQ(servidor("SELECT ID_CO_Tipo_Pedido FROM CO_Pedido WHERE ID_Pedido_Compra = 10"), "6");
}

// Runs the same steps for each register: the window first, for the state of the code edit and an
// insert, then deletes sent straight to the server.
TEST_P(CadastroComprasStatus, CodigoFixoNaAlteracao_CodigoEmUsoNaoExcluido)
{
    const CadastroCompras_Caso &c = GetParam();
    // The window is created from its class name, so one body serves all the cases. The main window
    // is its parent, but the unique_ptr destroys it at the end of the body, before the session
    // goes, and Qt then takes it off the parent's list, so it is deleted once.
    std::unique_ptr<QWidget> janela(vx::WindowRegistry::instance().create(QString::fromLatin1(c.classe), &session.main()));
    ASSERT_TRUE(janela) << c.classe;
    showWindow(janela.get());
    // A cast to a reference throws if the class does not derive from TfrmCE_Cadastro_Codigo, which
    // fails the case; the null pointer was ruled out by the ASSERT above.
    auto &w = dynamic_cast<TfrmCE_Cadastro_Codigo &>(*janela);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.titulo));
    const QString edicao = QStringLiteral("dbedt") + QString::fromLatin1(c.codigo);
    auto *codigo = find<QWidget>(&w, edicao);
    EXPECT_TRUE(codigo->isEnabled());
    click(&w, "btnAlterar");
    EXPECT_FALSE(codigo->isEnabled());
    pressKey(&w, Qt::Key_Escape);
    EXPECT_TRUE(codigo->isEnabled());

    // Code 9 is in none of the fixture's status tables, so the insert cannot collide with an
    // existing key.
    click(&w, "btnIncluir");
    typeText(&w, edicao, "9");
    typeText(&w, QStringLiteral("dbedt") + QString::fromLatin1(c.descricao), "Novo");
    click(&w, "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(codigo->isEnabled());
    // For the quotation status this becomes SELECT Descricao_Status_Cotacao FROM CO_Status_Cotacao
    // WHERE ID_Status_Cotacao = 9.
    EXPECT_EQ(servidor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 9").arg(QLatin1String(c.descricao), QLatin1String(c.tabela), QLatin1String(c.codigo))),
              "Novo");

    // Builds a delete of one row by hand, with the key as its old values and no new ones, and
    // applies it through the connection. The answer is thus the server's own, whatever the window
    // would have done first.
    const auto excluir = [&](int id) {
        vx::ApplyRequest r{QStringLiteral("SCO"), QStringLiteral("dsp") + QLatin1String(c.tabela), 0,
                           {{vx::DeltaAction::Delete, {{QString::fromLatin1(c.codigo), vx::Value(id)}}, {}}}};
        return session.server.connection().apply(r);
    };
    const vx::ApplyResult recusado = excluir(c.emUso);
    // ASSERT rather than EXPECT, because the next line reads errors[0] and must not run on an
    // empty list.
    ASSERT_EQ(recusado.errors.size(), 1u);
    EXPECT_EQ(recusado.errors[0].message, QString::fromUtf8(c.recusa));
    EXPECT_TRUE(excluir(c.livre).errors.empty());
    // Two fixture rows, plus code 9, minus the free code, make 2. A count of 1 would mean the
    // refused row was deleted after all.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(c.tabela))), "2");
}

// The class name becomes the test's name suffix; it has to be unique among the cases and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Compras, CadastroComprasStatus,
    ::testing::Values(
        CadastroCompras_Caso{"TfrmCO_Status_Pedido", "Cadastro de Status de Pedido", "CO_Status_Pedido", "ID_Status_Pedido_Compra",
                             "Descricao_Status_Pedido_Compra", 3, 1,
                             "O código 3 está sendo utilizado em Pedidos de Compra e não pode ser excluído."},
        CadastroCompras_Caso{"TfrmCO_Status_Pedido_Item", "Cadastro de Status de Item de Pedido", "CO_Status_Pedido_Item",
                             "ID_CO_Status_Pedido_Item", "Descr_CO_Status_Pedido_Item", 1, 2,
                             "O código 1 está sendo utilizado em Itens de Pedidos de Compra e não pode ser excluído."},
        CadastroCompras_Caso{"TfrmCO_Status_Requisicao", "Cadastro de Status de Requisição", "CO_Status_Requisicao", "ID_Status_Requisicao",
                             "Descricao_Status_Requisicao", 3, 1,
                             "O código 3 está sendo utilizado em Requisições de Compra e não pode ser excluído."},
        CadastroCompras_Caso{"TfrmCO_Status_Requisicao_Item", "Status Itens Requisição", "CO_Status_Requisicao_Item",
                             "ID_Status_Requisicao_Item", "Descricao_Status_Requisicao_Item", 1, 2,
                             "O código 1 está sendo utilizado em Itens de Requisições de Compra e não pode ser excluído."},
        CadastroCompras_Caso{"TfrmCO_Status_Cotacao", "Cadastro de Status de Cotação", "CO_Status_Cotacao", "ID_Status_Cotacao",
                             "Descricao_Status_Cotacao", 1, 5,
                             "O código 1 está sendo utilizado em Cotações de Compra e não pode ser excluído."},
        CadastroCompras_Caso{"TfrmCO_Status_Contrato", "Cadastro de Status de Contrato", "CO_Status_Contrato", "ID_Status_Contrato",
                             "Descricao_Status_Contrato", 1, 5,
                             "O código 1 está sendo utilizado em Contratos de Compra e não pode ser excluído."},
        CadastroCompras_Caso{"TfrmCO_Status_Contrato_Item_Receb", "Status de Item de Recebimento de Contrato", "CO_Status_Contrato_Item_Receb",
                             "ID_Status_Contrato_Item_Receb", "Descr_Status_Contrato_Receb", 1, 3,
                             "O código 1 está sendo utilizado em Recebimentos de Itens de Contratos e não pode ser excluído."},
        CadastroCompras_Caso{"TfrmCO_Status_Recebimento", "Cadastro de Status de Recebimento", "CO_Status_Recebimento", "ID_Status_Recebimento",
                             "Descricao_Status_Recebimento", 1, 4, "O código 1 está sendo utilizado em Recebimentos e não pode ser excluído."}),
    [](const ::testing::TestParamInfo<CadastroCompras_Caso> &info) { return std::string(info.param.classe); });

// Order types have a two-column key, so both the use check and the delete have to go by company
// and code.
TEST_F(CadastrosCompras, TipoPedido_EmUsoNaEmpresaNaoExcluido_OutraEmpresaSim)
{
    // Both key columns go into the old values; the code alone would not tell company 1's type 1
    // from company 2's.
    const auto excluir = [&](int empresa, int tipo) {
        vx::ApplyRequest r{QStringLiteral("SCO"), QStringLiteral("dspCO_Tipo_Pedido"), 0,
                           {{vx::DeltaAction::Delete,
                             {{QStringLiteral("ID_Empresa"), vx::Value(empresa)}, {QStringLiteral("ID_CO_Tipo_Pedido"), vx::Value(tipo)}},
                             {}}}};
        return session.server.connection().apply(r).errors;
    };
    // Order 10 of company 1 has type 6, which is what blocks this delete.
    const auto recusa = excluir(1, 6);
    ASSERT_EQ(recusa.size(), 1u);
    EXPECT_EQ(recusa[0].message, "O código 6 está sendo utilizado em Pedidos de Compra e não pode ser excluído.");
    EXPECT_TRUE(excluir(1, 1).empty()); // no order of type 1 in company 1
    // Three rows less one leave type 6 of company 1 and type 1 of company 2. A delete by code
    // alone would have taken both rows of type 1 and left a single row.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Tipo_Pedido"), "2");
}

// The server itself must refuse the change: no window is involved, so a disabled button or hidden
// menu plays no part.
TEST_F(CadastrosCompras, Registros_SemOItemDeMenu_OServidorRecusa)
{
    // Takes away what the fixture's constructor granted while the session stays open.
    session.server.exec(QStringLiteral("DELETE FROM CA_Modulo_Menu_Entidade"));
    // Provider and key column of each register; the key is all the insert below fills in.
    const std::vector<std::pair<const char *, const char *>> casos = {
        {"dspCO_Tipo_Pedido", "ID_CO_Tipo_Pedido"}, {"dspCO_Status_Pedido", "ID_Status_Pedido_Compra"},
        {"dspCO_Status_Pedido_Item", "ID_CO_Status_Pedido_Item"}, {"dspCO_Status_Requisicao", "ID_Status_Requisicao"},
        {"dspCO_Status_Requisicao_Item", "ID_Status_Requisicao_Item"}, {"dspCO_Status_Cotacao", "ID_Status_Cotacao"},
        {"dspCO_Parametro", "ID_Empresa"}, {"dspCO_Status_Contrato", "ID_Status_Contrato"},
        {"dspCO_Status_Contrato_Item_Receb", "ID_Status_Contrato_Item_Receb"}, {"dspCO_Status_Recebimento", "ID_Status_Recebimento"}};
    for (const auto &[provider, chave] : casos) {
        vx::ApplyRequest r{QStringLiteral("SCO"), QString::fromLatin1(provider), 0,
                           {{vx::DeltaAction::Insert, {}, {{QString::fromLatin1(chave), vx::Value(77)}}}}};
        // A missing grant arrives as an exception, whereas a delete of a code in use comes back as
        // an entry in the result's errors. The provider name tells which case failed.
        EXPECT_THROW(session.server.connection().apply(r), vx::ConnectionError) << provider;
    }
}

// Company 1 has a parameter row, so the window opens on it and the test changes that row instead
// of inserting one.
TEST_F(CadastrosCompras, Parametro_MostraAEmpresaAtual_TextosDaInstalacaoNoSeuGrupo)
{
    auto w = abrir<TfrmCO_Parametro>();
    EXPECT_EQ(w->windowTitle(), "Cadastro Parâmetros para Módulo de Compras");
    // The preferred size has to fit a 1280 by 800 screen, which limits what can be added to the
    // form.
    EXPECT_LE(w->sizeHint().width(), 1280);
    EXPECT_LE(w->sizeHint().height(), 800);
    // The row stores only id 4; the combo has to resolve it to the person's name.
    EXPECT_EQ(w->dblkpID_Resp_Compra_Improdutiva->currentText(), "Carla Dias");
    EXPECT_TRUE(find<QWidget>(w.get(), "gbTextos_Instalacao")->isAncestorOf(find<QWidget>(w.get(), "dbmNota_Portal_Fornecedor")));
    click(w.get(), "btnAlterar");
    escolher(w->dblkpID_Resp_Diverg_Recebimento, "Ana Souza");
    replaceText(w.get(), "dbedtNota_Envio_XML_NFe_Grupo_1", "XML para nfe@vandrelux.example");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Choosing "Ana Souza" must store her id, 2, and the text must be saved as typed.
    EXPECT_EQ(servidor("SELECT ID_Resp_Diverg_Recebimento || ' ' || Nota_Envio_XML_NFe_Grupo_1 FROM CO_Parametro WHERE ID_Empresa = 1"),
              "2 XML para nfe@vandrelux.example");
}

// The same rows and grants, but with the session in company 2.
class CadastrosComprasFilial : public CadastrosCompras {
protected:
    CadastrosComprasFilial() : CadastrosCompras(2) {}
};

TEST_F(CadastrosComprasFilial, Parametro_EmpresaSemParametrosAbreVazia_IncluirCriaALinha)
{
    auto w = abrir<TfrmCO_Parametro>();
    // The only parameter row is company 1's, so an empty dataset shows that the window does not
    // fall back on another company's parameters.
    EXPECT_TRUE(w->cdsCO_Parametro.isEmpty());
    pressKeys(w.get(), QKeySequence("Ctrl+I"));
    // Without an open insert the field and edit steps below would have no row to work on, so the
    // test stops here.
    ASSERT_TRUE(w->Editando());
    // The company is filled in by the insert itself, before anything is typed; it is the key under
    // which the row is found again below.
    EXPECT_EQ(w->cdsCO_Parametro.fieldByName("ID_Empresa")->asInteger(), 2);
    escolher(w->dblkpID_Resp_Cancelamento_NF_Receb, "Ana Souza");
    // Typed with a decimal comma, stored as the number 1.5, as the query below reads it back.
    typeText(w.get(), "dbcalcDif_Max_Alteracao_Vlr_Merc_NF", "1,5");
    pressKeys(w.get(), QKeySequence("Ctrl+S"));
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT ID_Resp_Cancelamento_NF_Receb || '/' || Dif_Max_Alteracao_Vlr_Merc_NF FROM CO_Parametro WHERE ID_Empresa = 2"),
              "2/1.5");
}
