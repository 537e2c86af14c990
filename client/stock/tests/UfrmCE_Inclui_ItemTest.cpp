// The receipt item entry: the operation rule, the owner, product and purchase-order
// searches, the lot loaded for a changed line, the key rules, the lot description and the
// confirmation checks in their order.

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Inclui_Item.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "client/shell/UfrmMain.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1's own third party is 100; the invoice's supplier 200 has company 2's tax number
// (the issuing branch of transfers); 300 is a scheduled-supply customer, 400 another customer.
const QString kIncluiItemFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, '11111111000100', 100), (2, '22222222000100', NULL);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Cliente_de_Programacao) VALUES
  (100, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda', '11111111000100', 'N'),
  (200, 1, 'Usina Sul', 'Usina Siderúrgica do Sul S.A.', '22222222000100', 'N'),
  (300, 1, 'Zavov', 'Aços Zavov Ltda', '33333333000100', 'S'),
  (400, 1, 'Beta', 'Metalúrgica Beta Ltda', '44444444000100', 'N');
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Exige_Pedido_de_Compra, Criar_Novo_Lote, Recebimento_Inicial) VALUES
  (11, 1, '101', 'E', 'Compra Industrialização', 'N', 'S', 'S'),
  (12, 1, '102', 'E', 'Compra Comercialização', 'S', 'S', 'S'),
  (13, 1, '151', 'E', 'Transferência', 'N', 'S', 'S'),
  (14, 1, '901', 'E', 'Remessa Industrialização', 'N', 'S', 'S'),
  (15, 1, '924', 'E', 'Conta e Ordem', 'N', 'S', 'S'),
  (16, 1, '124', 'E', 'Industrialização Efetuada', 'S', 'N', 'S'),
  (17, 1, '000', 'E', 'Sem Fiscal', 'N', 'S', 'N'),
  (18, 1, '101', 'S', 'Saída', 'N', 'S', 'S'),
  (21, 2, '101', 'E', 'Compra da Filial', 'N', 'S', 'S');
INSERT INTO CQ_Tipo_Revestimento (ID_Empresa, Cod_Tipo_Revestimento) VALUES (1, 'Z275'), (2, 'Z999');
INSERT INTO CE_Tipo_Protetivo (ID_Tipo_Protetivo, Sigla_Tipo_Protetivo, Descricao_Tipo_Protetivo) VALUES (1, 'OL', 'Oleado');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Descr_Editavel_CadProduto, Validacao_Dimensional_de_Largura) VALUES
  (10, 1, 1, 1, 'Chapa Fina', 'CHAPA', 'S', 'N'),
  (11, 1, 4, 1, 'Chapa Galvanizada', 'CHAPA GALV', 'N', 'N'),
  (12, 1, 6, 9, 'Sucata', 'SUCATA', 'S', 'N');
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES (5, 1, 'SAE 1008');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Codigo_Unidade, Espessura, Largura, Comprimento,
                        Base, Aba, Abinha, Diametro, ID_Qualidade_Material, Material_Decapado, Produto_Disponivel) VALUES
  (77, 1, 10, 'CHAPA 2,00 X 510', 'TON', 2.00, 510, 3000, 0, 0, 0, 0, 5, 'N', 'S'),
  (78, 1, 10, 'CHAPA 2,00 X 509', 'TON', 2.00, 509, 3000, 0, 0, 0, 0, 5, 'N', 'S'),
  (79, 1, 11, 'CHAPA GALV 0,95', 'TON', 0.95, 1200, 3000, 0, 0, 0, 0, 5, 'N', 'S'),
  (80, 1, 12, 'SUCATA MISTA', 'KG', 0, 0, 0, 0, 0, 0, 0, NULL, 'N', 'S');
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, Perc_Despesa_Financeira) VALUES
  (900, 1, 200, 7, 1.5), (901, 1, 200, NULL, NULL);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Descr_Compl_Item_PedCompra, Cod_Tipo_Revestimento,
                            ID_Tipo_Protetivo) VALUES
  (900, 1, 79, '  BORDA APARADA  ', 'Z275', 1), (901, 1, 77, NULL, NULL, NULL);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote,
                     Descr_Compl_Lote, Observacao_Lote, ID_Operacao_Entrada, ID_Fornecedor, Serie_NF_Recebimento,
                     Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento) VALUES
  (1, 'A', 50, 77, 'LOTE GRAVADO', 2.01, 512, 3010, 'REFILADA', 'DO PATIO 3', 14, 200, 'U', 6000, '2024-03-01 00:00:00'),
  (1, 'A', 51, 77, 'OUTRO', 2.00, 510, 3000, NULL, NULL, 17, 200, 'U', 6000, '2024-03-01 00:00:00'),
  (1, 'A', 52, 77, 'OUTRA DATA', 2.00, 510, 3000, NULL, NULL, 14, 200, 'U', 6000, '2024-03-02 00:00:00');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, Data_Emissao_NF_Fat) VALUES (1, 5000, 2, '2024-03-01 00:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Serie_Lote_Item_Fat, ID_Lote_Item_Fat) VALUES
  (1, 5000, 1, 'A', 12345), (1, 5000, 2, 'B', 1234567);
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
                                          Cod_Materia_Prima_Cliente) VALUES
  (1, 300, 77, 'ZV-1', 4, 'ZV100'), (1, 300, 78, 'ZV-2', 2, 'ZV200');
)");

// Shared by several checks: a missing quantity, certificate or operation, and a missing purchase
// order where the operation requires one.
const QString kPreencha = QStringLiteral("Preencha todos os campos para concluir a gravação!");
// Asked when third-party material has no mill coil. It is a question and not a refusal: No stops
// the confirmation, Yes lets the remaining checks run.
const QString kSemVolume = QStringLiteral("Não foi informado o Volume / Corrida da Usina. Esta informação é importanto quando do "
                                          "recebimento de Materiais de Terceiros. Continuar assim mesmo?");

// A window of another area, registered under its class name for one test.
class SubstitutaInclui {
public:
    // Must be created before the click that opens the window and must live until the test ends,
    // because the destructor takes the class name out of the registry again.
    explicit SubstitutaInclui(const QString &classe) : classe_(classe)
    {
        // The registry calls this function later, when the item entry asks for the window, so the
        // class name is captured by value.
        vx::WindowRegistry::instance().add(classe, [classe](QWidget *dono) -> QWidget * {
            // The dialog becomes a child of the widget that asked for it, and Qt deletes it
            // together with that parent.
            auto *janela = new QDialog(dono);
            janela->setObjectName(classe);
            // These three children carry the object names under which the purchase-order searches
            // are filled in or locked by the item entry. The third-party search gets them too,
            // where no test looks at them.
            auto *rotulo = new QLabel(janela);
            rotulo->setObjectName(QStringLiteral("lbRazao_Social"));
            auto *fornecedor = new QLineEdit(janela);
            fornecedor->setObjectName(QStringLiteral("edtFornecedor"));
            auto *botao = new QPushButton(janela);
            botao->setObjectName(QStringLiteral("btnProcura_Terceiro"));
            // The substitute declares no fields of its own. Parameters from the item entry and
            // results from the test's handler both travel as properties, found by name.
            vx::takeEveryProperty(janela);
            return janela;
        });
    }
    // The registry is shared by the whole process, so an entry left behind would also be found by
    // later tests.
    ~SubstitutaInclui() { vx::WindowRegistry::instance().remove(classe_); }

private:
    QString classe_;
};

class IncluiItem : public RegistroTeste {
protected:
    IncluiItem() : RegistroTeste(kIncluiItemFixture) { session.server.grant({"CE"}); }

    // Opens the dialog as the receipt does, with the invoice already known. The callback runs
    // after these defaults and before the window is shown, so it can replace them and can set what
    // must be there on opening, such as the lot or the purchase order of a changed line.
    std::unique_ptr<TfrmCE_Inclui_Item> abrir(const std::function<void(TfrmCE_Inclui_Item &)> &antes = {})
    {
        auto w = std::make_unique<TfrmCE_Inclui_Item>(&session.main());
        w->ID_Fornecedor = 200;
        w->Razao_Social_Fornecedor = "Usina Siderúrgica do Sul S.A.";
        w->Serie_NF_Recebimento = "U";
        // Invoice 5000 of this date is the one the fixture stores for company 2, whose tax number
        // supplier 200 shares. The transfer tests find their lots through it.
        w->Nota_Fiscal_Recebimento = 5000;
        w->Data_Emissao_NF_Recebimento = QDate(2024, 3, 1);
        if (antes)
            antes(*w);
        showWindow(w.get());
        return w;
    }

    // Chooses the product in the product search, as a double click on its row does.
    void produto(TfrmCE_Inclui_Item &w, int id, const std::function<void(TfrmCE_Procura_Produto &)> &verificar = {})
    {
        modals.expect<TfrmCE_Procura_Produto>("TfrmCE_Procura_Produto", [=](TfrmCE_Procura_Produto &p) {
            // Runs before the grid is reloaded, so the check sees the search window just as the
            // item entry prepared it.
            if (verificar)
                verificar(p);
            // Narrows the grid to the wanted product, so that the double click below has just this
            // row to take.
            Reabrir_Tabela(p.cdsCE_Produto, QStringLiteral("Select * From CE_Produto Where ID_Produto = %1").arg(id));
            p.gridSelecao_ProdutosDblClick();
        });
        click(&w, "btnBuscar_Produto");
    }

    // Replaces the whole text and then leaves the field, so that work done on exit runs as well,
    // for example composing the lot description after its complement.
    static void escrever(QLineEdit *edit, const QString &texto)
    {
        replaceText(edit, texto);
        leave(edit);
    }

    // A line that passes every check: operation, product, quantity, supplier lot, certificate.
    std::unique_ptr<TfrmCE_Inclui_Item> linhaCompleta(const QString &operacao = "Compra Industrialização", int id = 77)
    {
        // Complete as it stands for "Compra Industrialização". Other operations need more, which
        // the tests add or leave out on purpose: the owner for "Conta e Ordem", the mill coil for
        // "Remessa Industrialização", the purchase order for "Compra Comercialização" and a lot in
        // the branch's pattern for "Transferência".
        auto w = abrir();
        escolher(w->cbTipo_Operacao, operacao);
        produto(*w, id);
        escrever(w->edtQuantidade, "10");
        escrever(w->edtLote_Fornecedor, "X1");
        escolher(w->cboCertificado, "Sim");
        return w;
    }

    // Expects the confirmation to stop at one information message. A check that first asks a
    // question does not fit here and needs its own queue of messages.
    void confirmarCom(TfrmCE_Inclui_Item &w, const QString &mensagem)
    {
        messages.expect(Information, mensagem);
        click(&w, "btnConfirmar");
        messages.verify();
        EXPECT_FALSE(w.boolGravacao_Efetuada);
        EXPECT_TRUE(w.isVisible()) << "the dialog stays open";
    }

    // Queues no message, so it is meant for lines that pass without a question. Success closes the
    // dialog as accepted, and a further case needs a new window.
    static void confirmarAceito(TfrmCE_Inclui_Item &w)
    {
        click(&w, "btnConfirmar");
        EXPECT_TRUE(w.boolGravacao_Efetuada);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }

    Modals modals;
};

} // namespace

// Of the fixture's operations three are left out of the list: 17 is not for the initial receipt,
// 18 is an exit and 21 belongs to company 2. The others follow their descriptions, from "Compra
// Comercialização" (12) to "Transferência" (13).
TEST_F(IncluiItem, Criacao_ControlesEListas)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Inclusão de Itens");
    EXPECT_EQ(w->btnConfirmar->text(), "&Incluir");
    EXPECT_EQ(w->grpboxDimensoes->title(), "Material");
    // These controls start disabled. The mill coil waits for an operation with third-party
    // material, the coating for a product that is coated.
    EXPECT_FALSE(w->edtLote->isEnabled());
    EXPECT_FALSE(w->edtVolume_da_Usina_Mat_Terceiros->isEnabled());
    EXPECT_FALSE(w->dblkpCQ_Tipo_Revestimento->isEnabled());
    EXPECT_FALSE(w->dblkpCE_Tipo_Protetivo->isEnabled());
    EXPECT_EQ(w->edtLote_Fornecedor->maxLength(), 30);
    EXPECT_EQ(w->cboCertificado->items(), QStringList({"Sim", "Não"}));
    EXPECT_EQ(w->cboCertificado->currentIndex(), -1);
    // Only the company's entry operations of the initial receipt, by description; none chosen.
    EXPECT_EQ(coluna(w->cdsTipo_Operacao, "ID_Entrada_Saida"), QStringList({"12", "11", "15", "16", "14", "13"}));
    EXPECT_EQ(w->cbTipo_Operacao->currentIndex(), -1);
    // Coating Z999 belongs to company 2 and must not be offered.
    EXPECT_EQ(coluna(w->cdsCQ_Tipo_Revestimento, "Cod_Tipo_Revestimento"), QStringList({"Z275"}));
    EXPECT_EQ(coluna(w->cdsCE_Tipo_Protetivo, "Descricao_Tipo_Protetivo"), QStringList({"Oleado"}));
    EXPECT_FALSE(w->boolGravacao_Efetuada);
    EXPECT_TRUE(vx::WindowRegistry::instance().has("TfrmCE_Inclui_Item"));
}

TEST_F(IncluiItem, Teclas_SeparadorDeMilharNaQuantidade_VirgulaEPontoRecusadosNosLotes)
{
    auto w = abrir();
    // The point typed as a decimal separator is turned into a comma, so 12.5 and 12,5 give the
    // same quantity.
    typeText(w->edtQuantidade, "12.5");
    EXPECT_EQ(w->edtQuantidade->text(), "12,5");
    typeText(w->edtLote_Fornecedor, "a1.2,3");
    EXPECT_EQ(w->edtLote_Fornecedor->text(), "a123");
    // The mill coil field is disabled until an operation for third-party material is chosen, so
    // this choice has to come before the typing.
    escolher(w->cbTipo_Operacao, "Conta e Ordem");
    typeText(w->edtVolume_da_Usina_Mat_Terceiros, "V.9,8");
    EXPECT_EQ(w->edtVolume_da_Usina_Mat_Terceiros->text(), "V98");
}

// The operation decides who owns the lot. The fixture's CFOP 924 leaves the owner open to be
// searched, 901 takes the supplier (200), and 101 and 102 take the company's own third party
// (100). Only the first two open the mill coil, and only 102 of these four opens the
// purchase-order button.
TEST_F(IncluiItem, RegraDaOperacao_PorCFOP)
{
    struct Caso {
        const char *operacao;
        int proprietario;
        const char *nome;
        bool botaoProprietario;
        bool volume;
        bool botaoPedido;
    };
    const Caso casos[] = {
        {"Conta e Ordem", 0, "", true, true, false},
        {"Remessa Industrialização", 200, "Usina Siderúrgica do Sul S.A.", false, true, false},
        {"Compra Industrialização", 100, "Vandrelux Aços Planos Ltda", false, false, false},
        {"Compra Comercialização", 100, "Vandrelux Aços Planos Ltda", false, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.operacao);
        auto w = abrir();
        // An owner chosen before, a mill coil typed and a purchase order kept by the caller.
        escolher(w->cbTipo_Operacao, "Conta e Ordem");
        // Owner and order are written directly, without their search windows. What matters is that
        // there is something left over for the rule to clear.
        w->ID_Proprietario_do_Lote = 400;
        w->edtProprietario_Lote->setText("Metalúrgica Beta Ltda");
        typeText(w->edtVolume_da_Usina_Mat_Terceiros, "C77");
        w->ID_Pedido_Compra = 5;
        w->edtPedido_Compra->setText("5");
        // The detour through own material makes the next choice a real change in the "Conta e
        // Ordem" case too, which would otherwise select the value already shown. It also empties
        // the coil and drops the order.
        escolher(w->cbTipo_Operacao, "Compra Industrialização");
        escolher(w->cbTipo_Operacao, c.operacao);

        // In the "Conta e Ordem" case 0 is expected, not the 400 set above: an owner from an
        // earlier choice is not taken over.
        EXPECT_EQ(w->ID_Proprietario_do_Lote, c.proprietario);
        EXPECT_EQ(w->edtProprietario_Lote->text(), c.nome);
        EXPECT_EQ(w->btnBuscar_Proprietario_Lote->isEnabled(), c.botaoProprietario);
        EXPECT_EQ(w->edtVolume_da_Usina_Mat_Terceiros->isEnabled(), c.volume);
        EXPECT_EQ(w->btnBuscar_Item_do_Pedido->isEnabled(), c.botaoPedido);
        // Own material has no mill coil; the purchase order went with the first change.
        EXPECT_EQ(w->edtVolume_da_Usina_Mat_Terceiros->text(), "");
        EXPECT_EQ(w->ID_Pedido_Compra, 0);
        EXPECT_EQ(w->edtPedido_Compra->text(), "");
    }
}

TEST_F(IncluiItem, Terceiros924_LimpaProprietarioEscolhidoAntes)
{
    SubstitutaInclui busca("TfrmProcura_Terceiro_Grid");
    auto w = abrir();
    escolher(w->cbTipo_Operacao, "Conta e Ordem");
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        j.setProperty("ID_Terceiro_Selecionado", 400);
        j.setProperty("Razao_Social_Terceiro_Selecionado", "Metalúrgica Beta Ltda");
        accept(j);
    });
    click(w.get(), "btnBuscar_Proprietario_Lote");
    EXPECT_EQ(w->ID_Proprietario_do_Lote, 400);
    // Going to another operation and back runs the rule twice. Owner 400 has to be searched again,
    // since the lot could otherwise be booked to a third party chosen for something else.
    escolher(w->cbTipo_Operacao, "Transferência");
    escolher(w->cbTipo_Operacao, "Conta e Ordem");
    EXPECT_EQ(w->ID_Proprietario_do_Lote, 0);
    EXPECT_EQ(w->edtProprietario_Lote->text(), "");
}

TEST_F(IncluiItem, BuscaDoProprietario_MantemOQueFoiDigitado)
{
    SubstitutaInclui busca("TfrmProcura_Terceiro_Grid");
    auto w = abrir();
    escolher(w->cbTipo_Operacao, "Conta e Ordem");
    // Quantity and supplier lot are typed before the search is opened, to show that taking over
    // the owner neither reloads the form nor empties other fields.
    typeText(w->edtQuantidade, "12,5");
    typeText(w->edtLote_Fornecedor, "L77");
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        // The search must open with third-party type 2 preset and with the filter by tax number
        // made compulsory.
        EXPECT_EQ(j.property("ID_Tipo_Terceiro_Padrao").toInt(), 2);
        EXPECT_TRUE(j.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
        j.setProperty("ID_Terceiro_Selecionado", 400);
        j.setProperty("Razao_Social_Terceiro_Selecionado", "Metalúrgica Beta Ltda");
        accept(j);
    });
    click(w.get(), "btnBuscar_Proprietario_Lote");
    EXPECT_EQ(w->edtQuantidade->value(), vx::Decimal::fromString(u"12.5"));
    EXPECT_EQ(w->edtLote_Fornecedor->text(), "L77");
    EXPECT_EQ(w->cbTipo_Operacao->displayValue(), "Conta e Ordem");
    EXPECT_EQ(w->ID_Proprietario_do_Lote, 400);
    EXPECT_EQ(w->edtProprietario_Lote->text(), "Metalúrgica Beta Ltda");

    // Closed without a choice: the owner stays.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        // The handler reports 0 and rejects. Writing that 0 back would lose the owner chosen a
        // moment ago.
        j.setProperty("ID_Terceiro_Selecionado", 0);
        reject(j);
    });
    click(w.get(), "btnBuscar_Proprietario_Lote");
    EXPECT_EQ(w->ID_Proprietario_do_Lote, 400);
}

TEST_F(IncluiItem, BuscaDoProprietarioAindaNaoDisponivel_DizIsso)
{
    // Makes sure nothing is registered under this name, whatever ran before. The click must then
    // end in the standard message, with the owner still 0.
    vx::WindowRegistry::instance().remove("TfrmProcura_Terceiro_Grid");
    auto w = abrir();
    escolher(w->cbTipo_Operacao, "Conta e Ordem");
    messages.expect(Information, vx::WindowRegistry::notAvailableText());
    click(w.get(), "btnBuscar_Proprietario_Lote");
    messages.verify();
    EXPECT_EQ(w->ID_Proprietario_do_Lote, 0);
}

TEST_F(IncluiItem, Produto_SugestaoDoAtualEDadosDoEscolhido)
{
    auto w = abrir();
    escolher(w->cbTipo_Operacao, "Compra Industrialização");
    // The checks inside run while the search is open. With no product chosen yet, the suggested
    // type has to be 0.
    produto(*w, 78, [](TfrmCE_Procura_Produto &p) {
        EXPECT_TRUE(p.Procura_Com_Grid);
        EXPECT_TRUE(p.Somente_Materiais_Produtivos);
        EXPECT_EQ(p.Produto_Sugerido.ID_Tipo_Produto, 0) << "no product yet: no suggestion";
    });
    EXPECT_EQ(w->ID_Produto_Inicial, 78);
    EXPECT_EQ(w->edtMaterial->text(), "CHAPA 2,00 X 509");
    EXPECT_EQ(w->edtUnidade->text(), "TON");
    EXPECT_EQ(w->ID_Qualidade_Produto, 5);
    // The product's dimensions are copied into the edits and shown with two decimals.
    EXPECT_EQ(w->edtLargura->text(), "509,00");
    EXPECT_EQ(w->edtComprimento->text(), "3000,00");
    // An editable description: the product's followed by the suffix.
    EXPECT_EQ(w->edtDescr_Lote->text(), "CHAPA 2,00 X 509 ");

    // The second search receives product 78, chosen above, as its suggestion: type, dimensions,
    // quality and pickling flag. This lets the user start from a similar material.
    produto(*w, 79, [](TfrmCE_Procura_Produto &p) {
        EXPECT_EQ(p.Produto_Sugerido.ID_Tipo_Produto, 10);
        EXPECT_DOUBLE_EQ(p.Produto_Sugerido.Espessura, 2.0);
        EXPECT_DOUBLE_EQ(p.Produto_Sugerido.Largura, 509.0);
        EXPECT_DOUBLE_EQ(p.Produto_Sugerido.Comprimento, 3000.0);
        EXPECT_EQ(p.Produto_Sugerido.ID_Qualidade_Material, 5);
        EXPECT_EQ(p.Produto_Sugerido.Material_Decapado, "N");
        EXPECT_EQ(p.Produto_Sugerido.Descricao_Qualidade_Material, "SAE 1008");
    });
    EXPECT_EQ(w->ID_Produto_Inicial, 79);
    // A type whose description is not editable: composed from the kept data and the edits.
    const QString composta = Montar_Descricao_Produto(1, "SAE 1008", "CHAPA GALV", vx::Decimal::fromString(u"0.95"), 1200, 3000, 0, 0,
                                                      0, 0, "N", true);
    // Type 11 is marked as not editable, so the text comes from Montar_Descricao_Produto and not
    // from the stored "CHAPA GALV 0,95". The separating blank is there as well.
    EXPECT_EQ(w->edtDescr_Lote->text(), composta + " ");

    // Closed without a choice: nothing changes.
    modals.expect<TfrmCE_Procura_Produto>("TfrmCE_Procura_Produto", [](TfrmCE_Procura_Produto &p) { reject(p); });
    click(w.get(), "btnBuscar_Produto");
    EXPECT_EQ(w->ID_Produto_Inicial, 79);
}

TEST_F(IncluiItem, Tolerancias_LimitesInclusivos)
{
    struct Caso {
        int produto;
        const char *espessura, *largura, *comprimento;
        const char *mensagem; // "" = passes every check
    };
    // The limits themselves still pass. Thickness may differ by 0,04 from the nominal 2,00, so
    // 1,96 and 2,04 pass while 1,959 and 2,041 stop. Length may differ by 50: 3050 passes, 3051
    // and 2949 stop. Width depends on the product: 78, nominally 509, takes 504 to 514 and refuses
    // 503 and 1200, whereas 77, nominally 510, accepts 1200 and still refuses 500.
    const Caso casos[] = {
        {77, "2,04", "510", "3000", ""},
        {77, "2,041", "510", "3000", "Espessura não permitida!"},
        {77, "1,96", "510", "3000", ""},
        {77, "1,959", "510", "3000", "Espessura não permitida!"},
        {77, "2", "1200", "3000", ""},
        {77, "2", "500", "3000", "Largura não permitida"},
        {78, "2", "504", "3000", ""},
        {78, "2", "514", "3000", ""},
        {78, "2", "503", "3000", "Largura não permitida"},
        {78, "2", "1200", "3000", "Largura não permitida"},
        {77, "2", "510", "3050", ""},
        {77, "2", "510", "3051", "Comprimento não permitido!"},
        {77, "2", "510", "2949", "Comprimento não permitido!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1: %2 x %3 x %4").arg(c.produto).arg(c.espessura, c.largura, c.comprimento).toStdString());
        auto w = linhaCompleta("Compra Industrialização", c.produto);
        // The dimensions are written after the product has been chosen, because that choice fills
        // these edits with the nominal values.
        escrever(w->edtEspessura, c.espessura);
        escrever(w->edtLargura, c.largura);
        escrever(w->edtComprimento, c.comprimento);
        if (QString::fromUtf8(c.mensagem).isEmpty())
            confirmarAceito(*w);
        else
            confirmarCom(*w, QString::fromUtf8(c.mensagem));
    }
}

TEST_F(IncluiItem, SemProdutoNemPedido_ToleranciasPassamEDescricaoVaziaPara)
{
    auto w = abrir();
    escolher(w->cbTipo_Operacao, "Compra Industrialização");
    EXPECT_EQ(w->ID_Proprietario_do_Lote, 100);
    // The operation has already set owner 100, and without a product there are no nominal
    // dimensions to compare. Quantity and certificate are empty too, so this message also shows
    // that the description is checked before the required fields.
    confirmarCom(*w, "A descrição do Lote deve ser obrigatoriamente informada!");
}

TEST_F(IncluiItem, SemProprietario_Para)
{
    // The mill coil is empty as well, yet no question is queued: the missing owner has to stop the
    // line first.
    auto w = linhaCompleta("Conta e Ordem");
    confirmarCom(*w, "É obrigatório informar quem é o Proprietário do Lote!");
    EXPECT_EQ(w->edtLote_Fornecedor->text(), "X1");
}

TEST_F(IncluiItem, Transferencia_LoteDoFornecedorNoPadraoENaNotaDaFilial)
{
    struct Caso {
        const char *lote;
        const char *mensagem;
    };
    // The pattern is one letter followed by the number. AB1234 has two letters and fails here,
    // before the invoice matters.
    const QString padrao = "O Lote do Fornecedor não está nos padrões do Sistema. Verifique!!!";
    const QString naoExiste = "Número do Lote do Fornecedor informado não existe na NF de Transferência emitida na Filial. Favor verificar!!!";
    // Invoice 5000 holds A12345 and B1234567. B123456 is the second one without its last digit and
    // must not match, so the number has to be compared in full and not cut to six digits.
    const std::vector<std::pair<QString, QString>> casos = {
        {"A12345", ""},
        {"a12345", ""},        // upper-cased before the invoice is searched
        {"B1234567", ""},      // a seven-digit number of the branch is whole
        {"AB1234", padrao},
        {"A99999", naoExiste},
        {"B123456", naoExiste},
    };
    // The branch's invoices: the user may enter the branch.
    session.server.allowCompanies({1, 2, 3});
    // Each lot gets a new window, as an accepted line closes its dialog.
    for (const auto &[lote, mensagem] : casos) {
        SCOPED_TRACE(lote.toStdString());
        auto w = linhaCompleta("Transferência");
        escrever(w->edtLote_Fornecedor, lote);
        if (mensagem.isEmpty()) {
            confirmarAceito(*w);
            // The field itself ends up in capitals too, so the form shows the same text that was
            // compared with the invoice.
            EXPECT_EQ(w->edtLote_Fornecedor->text(), lote.toUpper());
        } else {
            confirmarCom(*w, mensagem);
        }
    }
}

TEST_F(IncluiItem, Transferencia_ProdutoDoGrupo6_NaoProcuraANota)
{
    // Product 80 is of type 12, which belongs to group 6. A99999 has the right pattern but is not
    // on invoice 5000, so it can pass only if the invoice is not searched for this group.
    auto w = linhaCompleta("Transferência", 80);
    escrever(w->edtLote_Fornecedor, "A99999");
    confirmarAceito(*w);
}

TEST_F(IncluiItem, UmaOperacaoPorNota_OutraOperacaoRecusada)
{
    // Lot A000050 of invoice 6000 came in with operation 14; lot 51's operation is "000".
    auto w = linhaCompleta("Compra Industrialização");
    // Invoice data is read when the line is confirmed, so it can still be changed after opening.
    // Number 6000 with supplier 200, series U and 1 March 2024 matches lots 50 and 51.
    w->Nota_Fiscal_Recebimento = 6000;
    confirmarCom(*w, "Não é permitido selecionar 2 CFOP´s diferentes para este Recebimento");

    auto mesmaOperacao = linhaCompleta("Remessa Industrialização");
    mesmaOperacao->Nota_Fiscal_Recebimento = 6000;
    // Operation 14 is for third-party material. Without a coil the question would come up, and
    // confirmarAceito queues no answer for it.
    escrever(mesmaOperacao->edtVolume_da_Usina_Mat_Terceiros, "C1");
    confirmarAceito(*mesmaOperacao);

    // Another invoice of the supplier (the same number on another day) holds no lot.
    auto outraData = linhaCompleta("Compra Industrialização");
    outraData->Nota_Fiscal_Recebimento = 6000;
    // The stored lots of invoice 6000 are dated 1 and 2 March. On 3 March none is left to compare
    // with, and operation 11 is free to be used.
    outraData->Data_Emissao_NF_Recebimento = QDate(2024, 3, 3);
    confirmarAceito(*outraData);
}

TEST_F(IncluiItem, LinhaAlterada_LoteCarregadoEDeixadoForaDaComparacao)
{
    // Plays the caller that opens an existing line. Operation, product and lot have to be set
    // before the window is shown, since the lists and the lot's data are loaded on opening.
    auto w = abrir([](TfrmCE_Inclui_Item &d) {
        d.Nota_Fiscal_Recebimento = 6000;
        d.ID_Entrada_Saida = 11;
        d.ID_Produto_Inicial = 77;
        d.Serie_Lote = "A";
        d.ID_Lote = 50;
        d.edtLote->setText("A000050");
        d.btnBuscar_Item_do_Pedido->setEnabled(false);
    });
    // Only the line's operation is offered, chosen, and the rule ran (own material).
    EXPECT_EQ(coluna(w->cdsTipo_Operacao, "ID_Entrada_Saida"), QStringList({"11"}));
    // The operation is chosen by the window itself, and the rule must run just as after a choice
    // by the user. That is why the owner is already 100.
    EXPECT_EQ(w->cbTipo_Operacao->displayValue(), "Compra Industrialização");
    EXPECT_EQ(w->ID_Proprietario_do_Lote, 100);
    // The lot's data; the product's nominal dimensions are the references.
    EXPECT_EQ(w->edtEspessura->text(), "2,01");
    // The lot's measures replace the nominal ones in the edits but not as the reference. They
    // differ by 0,01, 2 and 10 from 2,00 x 510 x 3000, so the confirmation below still accepts
    // them.
    EXPECT_EQ(w->edtLargura->text(), "512,00");
    EXPECT_EQ(w->edtComprimento->text(), "3010,00");
    EXPECT_EQ(w->edtDescr_Compl_Lote->text(), "REFILADA");
    EXPECT_EQ(w->edtObservacao_Lote->text(), "DO PATIO 3");
    // Composed again from the product's text and the lot's complement. The stored description
    // "LOTE GRAVADO" is not shown.
    EXPECT_EQ(w->edtDescr_Lote->text(), "CHAPA 2,00 X 510 REFILADA");
    EXPECT_EQ(w->edtMaterial->text(), "CHAPA 2,00 X 510");

    // The line's own lot (operation 14) is left out; the certificate may stay empty.
    escrever(w->edtQuantidade, "5");
    escrever(w->edtLote_Fornecedor, "X1");
    // Lot 50 came in with operation 14 and the line now has 11. If the lot were compared with
    // itself, the rule of one operation per invoice would refuse the change.
    confirmarAceito(*w);
}

TEST_F(IncluiItem, Quantidade_AteQuarentaToneladas)
{
    auto w = linhaCompleta("Compra Industrialização");
    escrever(w->edtQuantidade, "41");
    // Product 77 is counted in tons, so 41 is over the limit while 40 itself passes. The dialog
    // stays open after the refusal, and the same line can be corrected and confirmed.
    confirmarCom(*w, "Impossível realizar esta operação! Quantidade não pode exceder 40 Ton!");
    escrever(w->edtQuantidade, "40");
    confirmarAceito(*w);
}

TEST_F(IncluiItem, CamposObrigatorios_PreenchaTodos)
{
    // Each entry empties a single field of a line that would otherwise pass, so the message can
    // only come from that field.
    const std::vector<std::pair<const char *, std::function<void(TfrmCE_Inclui_Item &)>>> casos = {
        {"quantidade vazia", [](TfrmCE_Inclui_Item &w) { escrever(w.edtQuantidade, ""); }},
        {"certificado vazio", [](TfrmCE_Inclui_Item &w) { w.cboCertificado->setCurrentIndex(-1); }},
        {"operação vazia", [](TfrmCE_Inclui_Item &w) { w.cbTipo_Operacao->setKeyValue(vx::Value()); }},
    };
    for (const auto &[nome, mudar] : casos) {
        SCOPED_TRACE(nome);
        auto w = linhaCompleta("Compra Industrialização");
        mudar(*w);
        confirmarCom(*w, kPreencha);
    }
}

TEST_F(IncluiItem, OperacaoQueExigePedido_SemPedido_PreenchaTodos)
{
    // The rule enables the order button for this operation, but no order is picked. The line stops
    // with the general message and not with one of its own.
    auto w = linhaCompleta("Compra Comercialização");
    EXPECT_TRUE(w->btnBuscar_Item_do_Pedido->isEnabled());
    confirmarCom(*w, kPreencha);
}

TEST_F(IncluiItem, MaterialDeTerceiroSemVolume_PerguntaNaoParaSimSegue)
{
    auto w = linhaCompleta("Remessa Industrialização");
    // The fixture line has owner 200 through this operation and no mill coil, the two things that
    // lead to the question.
    messages.expect(Confirmation, kSemVolume, Answer::No);
    click(w.get(), "btnConfirmar");
    messages.verify();
    EXPECT_FALSE(w->boolGravacao_Efetuada);

    // Yes goes on to the next checks: the quantity stops there.
    escrever(w->edtQuantidade, "41");
    // The order of the queue is part of the test: the question comes first, and only a Yes reaches
    // the quantity check, which stops at 41.
    messages.expect(Confirmation, kSemVolume, Answer::Yes)
        .expect(Information, "Impossível realizar esta operação! Quantidade não pode exceder 40 Ton!");
    click(w.get(), "btnConfirmar");
    messages.verify();

    // With the mill coil no question.
    escrever(w->edtQuantidade, "4");
    escrever(w->edtVolume_da_Usina_Mat_Terceiros, "C123");
    confirmarAceito(*w);
}

TEST_F(IncluiItem, FichaTecnica_DoProprietarioClienteDeProgramacao)
{
    SubstitutaInclui busca("TfrmProcura_Terceiro_Grid");
    const QString semFicha =
        "Não foi localizada a Ficha Técnica referente a Matéria-Prima que esta sendo recebida. Favor verificar!!!";
    // The supplier lot is compared with the customer's raw material code. In the fixture ZV100 is
    // a sheet of product 77 with status 4, ZV200 one of product 78 with status 2, and X1 has no
    // sheet.
    const std::vector<std::pair<QString, QString>> casos = {
        {"ZV100", ""},       // an approved sheet (status 4)
        {"ZV200", semFicha}, // a sheet not approved
        {"X1", semFicha},
    };
    for (const auto &[lote, mensagem] : casos) {
        SCOPED_TRACE(lote.toStdString());
        auto w = linhaCompleta("Conta e Ordem");
        // "Conta e Ordem" leaves the owner open, so customer 300 is chosen through the search. The
        // fixture marks 300 as a scheduled-supply customer, which is what makes the sheet
        // necessary.
        modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
            j.setProperty("ID_Terceiro_Selecionado", 300);
            j.setProperty("Razao_Social_Terceiro_Selecionado", "Aços Zavov Ltda");
            accept(j);
        });
        click(w.get(), "btnBuscar_Proprietario_Lote");
        escrever(w->edtLote_Fornecedor, lote);
        // The coil is filled in so that the question about it does not come before the sheet is
        // checked.
        escrever(w->edtVolume_da_Usina_Mat_Terceiros, "C1");
        if (mensagem.isEmpty())
            confirmarAceito(*w);
        else
            confirmarCom(*w, mensagem);
    }
}

TEST_F(IncluiItem, ItemDoPedido_CompraQueCriaLote)
{
    SubstitutaInclui busca("TfrmProcura_CO_Pedido");
    // An order already received on this invoice narrows the search for the next one. Order 900 has
    // payment condition 7 and a financial expense of 1,5 percent, the two values the search must
    // receive as filters.
    auto w = abrir([](TfrmCE_Inclui_Item &d) { d.ID_Ped_Compra_Recebido = 900; });
    escolher(w->cbTipo_Operacao, "Compra Comercialização");
    modals.expect("TfrmProcura_CO_Pedido", [](QWidget &j) {
        EXPECT_TRUE(j.property("Mostrar_Arvore").toBool());
        EXPECT_TRUE(j.property("Exigir_Filtragem_por_Nr_do_Pedido_do_Fornecedor").toBool());
        EXPECT_FALSE(j.property("Emissao_Pedido").toBool());
        EXPECT_EQ(j.property("ID_Terceiro").toInt(), 200);
        EXPECT_FALSE(j.property("Exige_que_Terceiro_de_Entrega_Seja_Diferente_da_Empresa_Atual").toBool());
        EXPECT_EQ(j.property("ID_Cond_Pagto_Filtro").toInt(), 7);
        EXPECT_DOUBLE_EQ(j.property("Despesa_Financeira_Filtro").toDouble(), 1.5);
        // The supplier is written into the search and its button is locked, so an order of another
        // supplier cannot be reached from here.
        EXPECT_EQ(j.findChild<QLineEdit *>("edtFornecedor")->text(), "Usina Siderúrgica do Sul S.A.");
        EXPECT_FALSE(j.findChild<QPushButton *>("btnProcura_Terceiro")->isEnabled());
        j.setProperty("ID_Pedido_Compra_Selecionado", 900);
        j.setProperty("ID_Pedido_Compra_Item_Selecionado", 1);
        accept(j);
    });
    click(w.get(), "btnBuscar_Item_do_Pedido");
    EXPECT_EQ(w->ID_Pedido_Compra, 900);
    EXPECT_EQ(w->ID_Pedido_Compra_Item, 1);
    EXPECT_EQ(w->edtPedido_Compra->text(), "900");
    EXPECT_EQ(w->edtItem_Pedido_Compra->text(), "1");
    // No product was chosen before: it comes from the order's item, together with its unit,
    // dimensions, coating and protective.
    EXPECT_EQ(w->ID_Produto_Inicial, 79);
    EXPECT_EQ(w->edtMaterial->text(), "CHAPA GALV 0,95");
    EXPECT_EQ(w->edtMaterial_em_Compras->text(), "CHAPA GALV 0,95");
    EXPECT_EQ(w->edtUnidade->text(), "TON");
    EXPECT_EQ(w->edtEspessura->text(), "0,95");
    // The complement of the order's item is stored with blanks around it and goes trimmed into the
    // lot's remarks.
    EXPECT_EQ(w->edtObservacao_Lote->text(), "BORDA APARADA");
    EXPECT_EQ(w->dblkpCQ_Tipo_Revestimento->displayValue(), "Z275");
    EXPECT_EQ(w->dblkpCE_Tipo_Protetivo->displayValue(), "Oleado");
    EXPECT_TRUE(w->dblkpCQ_Tipo_Revestimento->isEnabled()) << "group 4 is coated";
    // Right after the pick the description is the product's stored text alone. Coating and
    // protective join it only when it is composed below.
    EXPECT_EQ(w->edtDescr_Lote->text(), "CHAPA GALV 0,95");

    // Editing the complement composes the description with coating and protective.
    escrever(w->edtDescr_Compl_Lote, "ESP");
    const QString composta = Montar_Descricao_Produto(1, "SAE 1008", "CHAPA GALV", vx::Decimal::fromString(u"0.95"), 1200, 3000, 0, 0,
                                                      0, 0, "N", true);
    // The suffix has a fixed order: coating code, initials of the protective (OL, not "Oleado"),
    // then the typed complement.
    EXPECT_EQ(w->edtDescr_Lote->text(), composta + " Z275 OL ESP");

    // The whole line is accepted with the order's item.
    escrever(w->edtQuantidade, "3");
    escrever(w->edtLote_Fornecedor, "X1");
    escolher(w->cboCertificado, "Não");
    // The operation requires a purchase order. The same kind of line without one is refused
    // elsewhere in these tests, so here it is the picked item that lets it through.
    confirmarAceito(*w);
}

TEST_F(IncluiItem, ItemDoPedido_RecusasEBuscaIndisponivel)
{
    auto w = abrir();
    // Without an operation the window cannot tell which of the two order searches to open, so this
    // is asked before the product.
    messages.expect(Information, "O Tipo de Operação de Entrada deve ser selecionado!");
    click(w.get(), "btnBuscar_Item_do_Pedido");
    messages.verify();

    // Operation 16 creates no new lot, and its search for pending items is made by product. The
    // product must therefore be known first.
    escolher(w->cbTipo_Operacao, "Industrialização Efetuada");
    messages.expect(Information, "O Produto deve ser selecionado!");
    click(w.get(), "btnBuscar_Item_do_Pedido");
    messages.verify();

    vx::WindowRegistry::instance().remove("TfrmProcura_CO_Pedido");
    // Operation 12 creates a lot and takes the product from the order, so the missing product is
    // no obstacle and the click gets as far as the unregistered search.
    escolher(w->cbTipo_Operacao, "Compra Comercialização");
    messages.expect(Information, vx::WindowRegistry::notAvailableText());
    click(w.get(), "btnBuscar_Item_do_Pedido");
    messages.verify();
    EXPECT_EQ(w->ID_Pedido_Compra, 0);
}

TEST_F(IncluiItem, ItemPendente_LoteFilhoEQuantidadePendente)
{
    // An operation that creates no lot uses this other search, which lists what is still pending,
    // and not the tree of purchase orders.
    SubstitutaInclui busca("TfrmProcura_CO_Pedido_Recebimento");
    auto w = abrir();
    escolher(w->cbTipo_Operacao, "Industrialização Efetuada");
    produto(*w, 77);
    modals.expect("TfrmProcura_CO_Pedido_Recebimento", [](QWidget &j) {
        EXPECT_EQ(j.property("Terceiro").toInt(), 200);
        EXPECT_FALSE(j.property("Procura_de_Servico").toBool());
        EXPECT_EQ(j.property("ID_Produto").toInt(), 77);
        EXPECT_EQ(j.property("ID_Entrada_Saida").toInt(), 16);
        EXPECT_EQ(j.findChild<QLabel *>("lbRazao_Social")->text(), "Usina Siderúrgica do Sul S.A.");
        // This flag tells the item entry that something was picked; the fields after it describe
        // the item.
        j.setProperty("Item_Selecionado", true);
        j.setProperty("ID_Pedido_Compra", 901);
        j.setProperty("ID_Pedido_Compra_Item", 1);
        j.setProperty("Quantidade_Pendente", 12.345);
        // The series arrives with a blank behind it and must be trimmed, otherwise the code would
        // not read A000050 and the lot would not be found.
        j.setProperty("Serie_Lote_Filho", "A ");
        j.setProperty("ID_Lote_Filho", 50);
        // Zero means that no by-product came back, so product 77 is kept.
        j.setProperty("ID_SubProduto_Retornado", 0);
        accept(j);
    });
    click(w.get(), "btnBuscar_Item_do_Pedido");
    EXPECT_EQ(w->edtPedido_Compra->text(), "901");
    EXPECT_EQ(w->edtItem_Pedido_Compra->text(), "1");
    EXPECT_EQ(w->edtQuantidade->value(), vx::Decimal::fromString(u"12.345"));
    EXPECT_EQ(w->Serie_Lote, "A");
    EXPECT_EQ(w->ID_Lote, 50);
    EXPECT_EQ(w->edtLote->text(), "A000050");
    // This text is stored with lot 50, which shows that the returned lot is loaded and not just
    // displayed.
    EXPECT_EQ(w->edtDescr_Compl_Lote->text(), "REFILADA");
    EXPECT_EQ(w->edtMaterial_em_Compras->text(), "CHAPA 2,00 X 510");

    // A by-product returned instead of a lot.
    modals.expect("TfrmProcura_CO_Pedido_Recebimento", [](QWidget &j) {
        j.setProperty("Item_Selecionado", true);
        j.setProperty("ID_Pedido_Compra", 901);
        j.setProperty("ID_Pedido_Compra_Item", 1);
        // The pending quantity may also arrive as text with a decimal comma. It must give the same
        // kind of value as the number 12.345 did above.
        j.setProperty("Quantidade_Pendente", QString("2,5"));
        j.setProperty("ID_SubProduto_Retornado", 80);
        accept(j);
    });
    click(w.get(), "btnBuscar_Item_do_Pedido");
    // The by-product takes the place of product 77, which was chosen by hand.
    EXPECT_EQ(w->ID_Produto_Inicial, 80);
    EXPECT_EQ(w->edtQuantidade->value(), vx::Decimal::fromString(u"2.5"));
}

TEST_F(IncluiItem, LinhaAlteradaComPedido_ItemMostradoSemTrocarODigitado)
{
    // The order's item is product 79 while the line holds 77. The two differ on purpose, so that
    // an overwritten product would be noticed.
    auto w = abrir([](TfrmCE_Inclui_Item &d) {
        d.ID_Entrada_Saida = 12;
        d.ID_Produto_Inicial = 77;
        d.ID_Pedido_Compra = 900;
        d.ID_Pedido_Compra_Item = 1;
        d.edtMaterial->setText("CHAPA 2,00 X 510");
        d.btnBuscar_Item_do_Pedido->setEnabled(false);
    });
    // Display only: the order's material and unit, the line's own product kept.
    EXPECT_EQ(w->edtMaterial_em_Compras->text(), "CHAPA GALV 0,95");
    EXPECT_EQ(w->ID_Produto_Inicial, 77);
    EXPECT_EQ(w->edtMaterial->text(), "CHAPA 2,00 X 510");
    // An operation that requires a purchase order enables the button again.
    EXPECT_TRUE(w->btnBuscar_Item_do_Pedido->isEnabled());
    // When the user changes the operation the order is dropped. The same rule runs on opening a
    // changed line, and there the order has to survive.
    EXPECT_EQ(w->ID_Pedido_Compra, 900);
}

// Here the owner is the company itself (100), which is no scheduled-supply customer, so the sheet
// can only be asked for because of the supplier.
TEST_F(IncluiItem, FichaTecnica_DoFornecedorZavovParaMaterialProprio)
{
    const QString semFicha =
        "Não foi localizada a Ficha Técnica referente a Matéria-Prima que esta sendo recebida. Favor verificar!!!";
    for (const auto &[lote, aceito] : std::vector<std::pair<QString, bool>>{{"ZV100", true}, {"X1", false}}) {
        SCOPED_TRACE(lote.toStdString());
        auto w = linhaCompleta("Compra Industrialização");
        // Set after the line is complete, because abrir starts with supplier 200. The sheet check
        // reads the supplier on confirming.
        w->ID_Fornecedor = 300; // a scheduled-supply customer whose trade name holds "ZAVOV"
        escrever(w->edtLote_Fornecedor, lote);
        if (aceito)
            confirmarAceito(*w);
        else
            confirmarCom(*w, semFicha);
    }
    // Another scheduled-supply supplier's trade name: no sheet asked.
    session.server.exec("UPDATE PG_Terceiro SET Nome_Fantasia = 'Gama' WHERE ID_Terceiro = 300;");
    // The lot is still X1, which was refused above, and 300 is still a scheduled-supply customer.
    // Only the trade name has changed, so it is the name that decides for own material.
    auto w = linhaCompleta("Compra Industrialização");
    w->ID_Fornecedor = 300;
    confirmarAceito(*w);
}
