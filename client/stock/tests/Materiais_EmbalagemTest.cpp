// Packaging material windows: the products offered by subgroup, the checks, the commands sent
// (the write-off without a price), the messages of the reply — the lot generated, a refusal,
// or nothing for a reply without the lot — and, end to end, the entry request of a packaging
// lot approved in the stock movement requests window giving the lot its balance.

#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Requisicao_Materiais_de_Embalagem.h"
#include "client/stock/UfrmCE_Solicitacao_Movto_Estoque.h"
#include "client/stock/UfrmIncluir_Lotes_Embalagem_Materia_Prima.h"
#include "client/stock/tests/Comandos_Enviados.h"

#include "platform/format/Decimal.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <memory>

using namespace vx::test;

namespace {

// User 3 (Bruno), whose direct superior is 5 (Ana, also the board's responsible: no e-mail).
// Series E is in force, its last lot E000076. Types 60 and 62 are of subgroup 11, 61 of 10;
// product 63 is unavailable and 64 of company 2.
const QString kEmbalagem = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, CNPJ_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 'Vandrelux', '12345678000195', 7);
INSERT INTO PG_Parametro (ID_Empresa, ID_RespSist_Diretoria) VALUES (1, 5);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai) VALUES
  (3, 'Bruno Lima', 'bruno', 5), (5, 'Ana Souza', 'ana', NULL);
INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote, Data_Inicio_Util_Serie, Data_Final_Util_Serie) VALUES (1, 'E', '2015-01-01 00:00:00', NULL);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES (1, 'E', 76, 60, 'PALETE', 7);
INSERT INTO CE_Status_Solicitacao_Movto_Estoque (ID_Status_Solic_Movto_Estoque, Descricao_Status) VALUES
  (1, 'Nova'), (2, 'Aguardando Aprovação'), (3, 'Aprovada'), (4, 'Reprovada');
INSERT INTO CE_Tipo_Movimento (ID_Tipo_Movimento, Descricao_Tipo_Movimento, Descricao_Resu_Tipo_Movto) VALUES
  (36, 'Entrada manual', 'ENTRADA'), (37, 'Baixa manual', 'BAIXA');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (60, 7, 11), (61, 7, 10), (62, 7, 11);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Produto_Disponivel) VALUES
  (60, 1, 60, 'PALETE DE MADEIRA', 'S'), (61, 1, 61, 'FITA DE ARQUEAR', 'S'), (62, 1, 62, 'CAIXA DE PAPELAO', 'S'),
  (63, 1, 60, 'PALETE ANTIGO', 'N'), (64, 2, 60, 'PALETE DA FILIAL', 'S');
)");

// The second message of a successful lot inclusion, expected right after the lot number by the two
// tests that include one. It tells the user that the balance waits for the superior, which those
// tests confirm in CE_Lote_Saldo.
const char *const kAprovacao = "A entrada deste lote no estoque será efetuada somente após aprovação do seu superior direto!!!";

// Each test gets its own session, logged in to company 1 as user 3. The usual path is abrir() to
// show a window, preencher() to fill it, an expectation on messages, the click, and then
// enviados() or a query on the server for the effect. Expectations are registered before the
// click, because the message appears while the click is still being handled.
class Embalagem : public ::testing::Test {
protected:
    Embalagem() : session(kEmbalagem, 1, 3)
    {
        // One right for each of the two packaging windows. The right to the approval window is
        // left out here and granted by the one test that opens it, after it changes the user.
        session.server.grant({"Incluir_Lote_Embalagem_Materia_Prima", "Requisicao_Mat_de_Embalagem"});
    }

    // The window is a child of the main window but is owned by the returned pointer. As a local of
    // the test body it is destroyed before the session member, so its parent still exists when it
    // goes.
    template <class Janela> std::unique_ptr<Janela> abrir()
    {
        auto w = std::make_unique<Janela>(&session.main());
        showWindow(w.get());
        return w;
    }

    // Takes the common base of both windows, so the lot entry and the write-off are filled by the
    // same code. The price is typed only when one is given: the write-off window has a null
    // edtPreco_Unitario, and passing a price for it would dereference that pointer. Quantities and
    // prices are typed with a decimal comma.
    void preencher(Janela_Material_Embalagem &w, const QString &produto, const QString &quantidade, const QString &preco = {})
    {
        escolher(w.dblkpProduto, produto);
        typeText(w.edtQuantidade, quantidade);
        if (!preco.isEmpty())
            typeText(w.edtPreco_Unitario, preco);
    }

    // Returns the sent commands of that name as whole texts, so a comparison covers the order of
    // the elements and the decimal format, and also shows that the command was sent once.
    QStringList enviados(const char *nome) const { return comandosEnviados(session.server, QString::fromLatin1(nome)); }

    ClientSession session;
    Messages messages;
};

} // namespace

// The full path of an inclusion: the products offered, the command, the two messages and the
// closing of the window, with the stock still untouched.
TEST_F(Embalagem, LoteDeEmbalagem_ProdutosDoSubGrupo11_EnviaOComando_MostraOLoteGerado)
{
    auto w = abrir<TfrmIncluir_Lotes_Embalagem_Materia_Prima>();
    EXPECT_EQ(w->windowTitle(), "Inclusão Manual de Lotes para Embalagem de Matéria-Prima");
    // Products 60 and 62 pass. 61 is left out by its subgroup 10, 63 because it is not available
    // and 64 because it belongs to company 2. The comparison also fixes the order, which is not
    // alphabetical.
    EXPECT_EQ(coluna(w->cdsCE_Produto, "Descricao_Produto"), QStringList({"PALETE DE MADEIRA", "CAIXA DE PAPELAO"}));
    EXPECT_EQ(w->btnIncluir->text(), "&Incluir");

    preencher(*w, "PALETE DE MADEIRA", "2,5", "4,25");
    // The last lot of series E is 76, so the next is 77, shown as the series followed by six
    // digits: E000077. The two messages are expected in this order.
    messages.expect(Information, "Lote Gerado: E000077").expect(Information, kAprovacao);
    click(w.get(), "btnIncluir");
    messages.verify();
    // The numbers travel with the comma as typed, id_resp_entrada_lote is the logged-in user 3,
    // and descricao_lote repeats the description of the chosen product.
    EXPECT_EQ(enviados("inserir_embalagem_de_materia_prima"),
              QStringList({"<inserir_embalagem_de_materia_prima><id_empresa>1</id_empresa><quantidade_lote>2,5</quantidade_lote>"
                           "<id_produto>60</id_produto><id_resp_entrada_lote>3</id_resp_entrada_lote>"
                           "<preco_unitario>4,25</preco_unitario><descricao_lote>PALETE DE MADEIRA</descricao_lote>"
                           "</inserir_embalagem_de_materia_prima>"}));
    EXPECT_EQ(w->cdsCE_Produto.fieldByName("ID_Produto")->asInteger(), 60) << "the choice positions the product list";
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM CE_Lote_Saldo"), "0") << "no balance before the approval";
    EXPECT_FALSE(w->isVisible());
}

// A refused check sends nothing and leaves the window open, so the same window serves for both
// incomplete states: first no product, then no price.
TEST_F(Embalagem, CamposIncompletos_PreenchaTodosOsCampos_NadaEnviado)
{
    auto w = abrir<TfrmIncluir_Lotes_Embalagem_Materia_Prima>();
    typeText(w->edtQuantidade, "2");
    typeText(w->edtPreco_Unitario, "3");
    messages.expect(Information, "Preencha todos os campos!");
    click(w.get(), "btnIncluir");
    messages.verify();

    escolher(w->dblkpProduto, "CAIXA DE PAPELAO");
    // The quantity typed above is still there and the product is now chosen, so the price, put
    // back to a default Decimal, is what triggers the message.
    w->edtPreco_Unitario->setValue(vx::Decimal());
    messages.expect(Information, "Preencha todos os campos!");
    click(w.get(), "btnIncluir");
    messages.verify();
    // Checked once at the end, so it covers both clicks.
    EXPECT_TRUE(enviados("inserir_embalagem_de_materia_prima").isEmpty());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Embalagem, SemTipoDoSubGrupo11_ListaVazia)
{
    // Removes types 60 and 62 and leaves the products themselves in place, so the empty list comes
    // from the missing types. It has to run before the window opens, since the list is examined as
    // soon as it is shown.
    session.server.exec("DELETE FROM CE_Tipo_Produto WHERE ID_SubGrupo_Produto = 11;");
    auto w = abrir<TfrmIncluir_Lotes_Embalagem_Materia_Prima>();
    EXPECT_EQ(w->dblkpProduto->count(), 0);
    EXPECT_FALSE(w->cdsCE_Produto.active()) << "the products are not even asked for";
    // Quantity and price are filled so that the missing product is the one thing left to cause the
    // message.
    typeText(w->edtQuantidade, "2");
    typeText(w->edtPreco_Unitario, "3");
    messages.expect(Information, "Preencha todos os campos!");
    click(w.get(), "btnIncluir");
    messages.verify();
}

// A lot is announced only when the reply brings both a series and a number. Any of these replies
// closes the window, a refusal included, unlike the check of incomplete fields, which keeps it
// open.
TEST_F(Embalagem, RespostaSemLote_NadaMostrado_Recusa_MostraOTexto)
{
    struct Caso {
        const char *resposta;
        const char *mensagem; // nullptr: none
    };
    // In order: a series without a number, a number whose series is a single blank, an empty
    // reply, and a refusal, whose text is shown as it came.
    const std::vector<Caso> casos = {
        {"<inserir_embalagem_de_materia_prima><serie_lote>E</serie_lote></inserir_embalagem_de_materia_prima>", nullptr},
        {"<inserir_embalagem_de_materia_prima><serie_lote> </serie_lote><id_lote>77</id_lote></inserir_embalagem_de_materia_prima>",
         nullptr},
        {"", nullptr},
        {"<inserir_embalagem_de_materia_prima><mensagem_rejeicao>Produto recusado</mensagem_rejeicao>"
         "</inserir_embalagem_de_materia_prima>",
         "Produto recusado"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.resposta);
        // Set before the click, so that the command receives this prepared reply. The window is
        // opened anew in each round because the previous one has closed.
        session.server.reply(QStringLiteral("SCE"), QStringLiteral("inserir_embalagem_de_materia_prima"), QString::fromUtf8(c.resposta));
        auto w = abrir<TfrmIncluir_Lotes_Embalagem_Materia_Prima>();
        preencher(*w, "PALETE DE MADEIRA", "1", "2");
        if (c.mensagem)
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnIncluir");
        messages.verify();
        EXPECT_FALSE(w->isVisible());
    }
}

// The write-off window shares the base of the lot window but lists subgroup 10, has no price and
// creates a movement request instead of a lot. The test covers an empty form, a successful request
// and a refusal.
TEST_F(Embalagem, Baixa_ProdutosDoSubGrupo10_SemPreco_Mensagem_Recusa)
{
    auto w = abrir<TfrmCE_Requisicao_Materiais_de_Embalagem>();
    EXPECT_EQ(w->windowTitle(), "Baixa / Requisição de Materiais de Embalagem");
    EXPECT_EQ(w->btnIncluir->text(), "&Incluir Requisição de Baixa de Estoque");
    // The base class keeps the pointer and this window leaves it null, which is why preencher() is
    // called below without a price.
    EXPECT_EQ(w->edtPreco_Unitario, nullptr);
    EXPECT_EQ(coluna(w->cdsCE_Produto, "Descricao_Produto"), QStringList({"FITA DE ARQUEAR"}));
    messages.expect(Information, "Preencha todos os campos!");
    click(w.get(), "btnIncluir");
    messages.verify();

    preencher(*w, "FITA DE ARQUEAR", "1,5");
    messages.expect(Information, "A Requisição de Baixa do produto selecionado foi inserida com sucesso. A baixa no estoque será "
                                 "efetuada somente após aprovação do seu superior direto!!!");
    click(w.get(), "btnIncluir");
    messages.verify();
    // The same elements as the lot command, except that preco_unitario is absent altogether rather
    // than sent empty.
    EXPECT_EQ(enviados("inserir_requisicao_de_baixa_de_materiais_de_embalagem"),
              QStringList({"<inserir_requisicao_de_baixa_de_materiais_de_embalagem><id_empresa>1</id_empresa>"
                           "<quantidade_lote>1,5</quantidade_lote><id_produto>61</id_produto>"
                           "<id_resp_entrada_lote>3</id_resp_entrada_lote><descricao_lote>FITA DE ARQUEAR</descricao_lote>"
                           "</inserir_requisicao_de_baixa_de_materiais_de_embalagem>"}));
    // 37 is the manual write-off, 2 a request awaiting approval, 61 the product, and 5 the parent
    // entity of user 3, that is, the superior who must approve. Joining the columns lets one query
    // check the whole request.
    EXPECT_EQ(session.server.value("SELECT ID_Tipo_Movimento || '|' || ID_Status_Solic_Movto_Estoque || '|' || ID_Produto_SubProduto "
                                   "|| '|' || ID_Resp_Aprovacao FROM CE_Solicitacao_Movto_Estoque"),
              "37|2|61|5");
    EXPECT_FALSE(w->isVisible());

    // From here on the command gets this refusal, while the request above was handled normally. A
    // second window is needed because the first closed after its success.
    session.server.reply(QStringLiteral("SCE"), QStringLiteral("inserir_requisicao_de_baixa_de_materiais_de_embalagem"),
                         QStringLiteral("<inserir_requisicao_de_baixa_de_materiais_de_embalagem><mensagem_rejeicao>Sem superior"
                                        "</mensagem_rejeicao></inserir_requisicao_de_baixa_de_materiais_de_embalagem>"));
    auto recusada = abrir<TfrmCE_Requisicao_Materiais_de_Embalagem>();
    preencher(*recusada, "FITA DE ARQUEAR", "1");
    messages.expect(Information, "Sem superior");
    click(recusada.get(), "btnIncluir");
    messages.verify();
    EXPECT_FALSE(recusada->isVisible());
}

// The lot's entry request, approved by the superior in the stock movement requests window,
// puts the lot into warehouse 1 for the company's own third party.
TEST_F(Embalagem, PedidoDoLoteAprovadoNaSolicitacaoDeMovimento_DaSaldoAoLote)
{
    auto w = abrir<TfrmIncluir_Lotes_Embalagem_Materia_Prima>();
    preencher(*w, "PALETE DE MADEIRA", "2,5", "4,25");
    messages.expect(Information, "Lote Gerado: E000077").expect(Information, kAprovacao);
    click(w.get(), "btnIncluir");
    messages.verify();

    // Changing the user takes three steps that must agree: the login on the server, the credential
    // carried by the client connection, and the current entity of the main window. Leaving one out
    // would keep part of the client acting as user 3. Note that logIn() takes the user first and
    // then the company, the reverse of the session's constructor.
    session.server.logIn(5, 1);
    session.main().Conexao()->setSessionCredential(session.server.sessionCredential());
    session.main().Entidade_Atual = 5;
    session.server.grant({"CE_Solic_Movto_Estoque"});
    auto aprovacao = std::make_unique<TfrmCE_Solicitacao_Movto_Estoque>(&session.main());
    showWindow(aprovacao.get());
    // An assertion that stops the test, because the approval below needs this request to be the
    // one in the list.
    ASSERT_EQ(coluna(aprovacao->cdsCE_Solicitacao_Movto_Estoque, "ID_Lote"), QStringList({"77"}));
    EXPECT_TRUE(aprovacao->btnAprovar->isEnabled());
    messages.expect(Confirmation, "Confirma aprovação da solicitação?", Answer::Yes);
    click(aprovacao.get(), "btnAprovar");
    messages.verify();
    // Warehouse 1, third party 7 (the company's own, from PG_Empresa) and the quantity typed as
    // 2,5, which the database returns with a point.
    EXPECT_EQ(session.server.value("SELECT ID_Almoxarifado || '|' || ID_Terceiro || '|' || Saldo_Atual_Lote FROM CE_Lote_Saldo "
                                   "WHERE Serie_Lote = 'E' AND ID_Lote = 77"),
              "1|7|2.5");
    // Status 3 is the approved one, so the request has left the waiting state along with the
    // balance being created.
    EXPECT_EQ(session.server.value("SELECT ID_Status_Solic_Movto_Estoque FROM CE_Solicitacao_Movto_Estoque"), "3");
}
