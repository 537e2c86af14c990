// The service lines of a receipt: the lines shown and a new line's number and companies, the
// freight-bill extras, the confirm's checks (order or contract by the entry type, one CFOP,
// the partner company's services) and an accepted line's total and company command, the rates
// of taxation type 1 and the supplier's default origin, and the receipt's status.

#include "client/purchasing/UfrmCO_Recebimento_Item_Servico.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "tests/support/Ui.h"

#include <QGroupBox>

using namespace vx::test;

namespace {

// User 7 of company 1 (partner 51), supplier 3003 (default origins 2, expired, and 4). Entry
// types E-101 (11, goods), E-352 (16, freight bill, no order) and E-000 (18, services, order
// required). Receipt 12 has goods line 1 and freight line 3; 14 is empty; 16 has a service line
// of company 1; 17 is finalised.
const QString kRS_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (7, 'Rita Lopes', 'rita');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Matriz', 55, 43), (51, 'Parceira', 55, 43);
INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51) VALUES (1, 51);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES (3003, 1, 'Usinas Siderúrgicas', 55, 43),
  (3001, 1, 'Matriz', 55, 43);
INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra) VALUES (2, 'Importada'), (4, 'Nacional');
INSERT INTO PG_Origem_Compra_Terceiro (ID_Terceiro, ID_Origem_Compra, Data_Expiracao, Origem_Padrao_do_Terceiro) VALUES
  (3003, 2, '2020-01-01', 'S'), (3003, 4, NULL, 'S');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  Entrada_Saida_Disponivel, NF_de_Servicos, Exige_Pedido_de_Compra) VALUES
  (1, 11, '101', 'E', 'Compra para Industrialização', 'S', 'N', 'S'), (1, 16, '352', 'E', 'Conhecimento de Frete', 'S', 'S', 'N'),
  (1, 18, '000', 'E', 'Aquisição de Serviço', 'S', 'S', 'S');
INSERT INTO CO_Parametro (ID_Empresa, Dif_Max_Alteracao_Vlr_Merc_NF) VALUES (1, 1.00);
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, ID_CO_Tipo_Pedido, ID_Origem_Compra) VALUES (700, 1, 3003, 9, 4);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, Preco_Pedido, Descr_Compl_Item_PedCompra) VALUES (700, 1, 150, 'MANUTENÇÃO');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento, ID_Resp_Modificacao_Receb) VALUES
  (12, 1, 3003, 1, 7), (14, 1, 3003, 1, 7), (16, 1, 3003, 1, 7), (17, 1, 3003, 2, 7);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, Quantidade_Recebida, Preco_Unitario_Recebido,
  Descricao_Compl_Item) VALUES (12, 1, 1, 11, 10, 100, 'CHAPA'), (12, 3, 1, 16, 1, 50, 'FRETE'), (16, 1, 1, 18, 1, 80, 'SERVIÇO');
)");

// Opens the service-lines window against the seeded receipts and answers the rate request with a
// canned reply. A test calls abrir, usually fills a line with novaLinha, clicks a button, then
// compares the messages, the server's rows and the commands sent. An expected message is
// registered before the click that raises it and verified after.
class Recebimento_Servico : public RegistroTeste {
protected:
    Recebimento_Servico() : RegistroTeste(kRS_Fixture + Comportamentos_Usuario({66}, 7), 1, 7)
    {
        session.server.grant({"CO_Recebimento"});
        // Company 51 is the partner in PG_Parametro, allowed here next to the session's company 1.
        session.server.allowCompanies({1, 51});
        aliquotas("2", "12,00");
    }
    // Only the ICMS taxation type and rate vary; IPI stays at type 2 with 5,00 and the reduction
    // at 0. Rates are written with a decimal comma, so 12,00 in the reply is read back from the
    // dataset as 12. The constructor installs type 2, and a test that needs another type calls
    // this again before opening the window.
    void aliquotas(const char *tributacao, const char *icms)
    {
        session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"),
                             QStringLiteral("<retornar_aliquotas><id_tipo_tributacao_icms>%1</id_tipo_tributacao_icms>"
                                            "<id_tipo_tributacao_ipi>2</id_tipo_tributacao_ipi><aliquota_icms>%2</aliquota_icms>"
                                            "<perc_reducao_icms>0</perc_reducao_icms><aliquota_ipi>5,00</aliquota_ipi></retornar_aliquotas>")
                                 .arg(QLatin1String(tributacao), QLatin1String(icms)));
    }
    // The status reaches the form as a property, apart from the one stored on the server, so the
    // caller must pass the value that matches the receipt: 2 for receipt 17, the default 1 for the
    // others.
    std::unique_ptr<TfrmCO_Recebimento_Item_Servico> abrir(int recebimento, int status = 1)
    {
        auto w = std::make_unique<TfrmCO_Recebimento_Item_Servico>(&session.main());
        w->setProperty("ID_Recebimento", recebimento);
        w->setProperty("ID_Empresa_Recebimento", 1);
        w->setProperty("ID_Terceiro", 3003);
        w->setProperty("Status_Recebimento", status);
        showWindow(w.get());
        return w;
    }
    // A new line on the entry type, of the order line (0: none), its quantity, price and expenses.
    static void novaLinha(TfrmCO_Recebimento_Item_Servico &w, int entrada, int pedido, const char *quantidade, const char *preco, const char *despesas)
    {
        // The row is left in edit mode, neither confirmed nor cancelled; the calling test decides
        // how it ends.
        click(&w, "btnIncluir");
        vx::ClientDataSet &ds = w.cdsCO_Recebimento_Servico;
        ds.fieldByName("ID_Entrada_Saida")->setAsInteger(entrada);
        // Without an order both order fields stay untouched instead of receiving 0. With one, the
        // order line is always 1, the only line order 700 has.
        if (pedido > 0) {
            ds.fieldByName("ID_Pedido_Compra")->setAsInteger(pedido);
            ds.fieldByName("ID_Pedido_Compra_Item")->setAsInteger(1);
        }
        ds.fieldByName("Descricao_Compl_Item")->setAsString(QStringLiteral("MANUTENÇÃO"));
        ds.fieldByName("Quantidade_Recebida")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(quantidade)));
        ds.fieldByName("Preco_Unitario_Recebido")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(preco)));
        ds.fieldByName("Outras_Despesas_Acessorias")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(despesas)));
    }
    // Matches the name anywhere in the command text and returns the whole texts, so a test can
    // check the parameters as well as how many times the command was sent. The list is empty if it
    // was never sent.
    QStringList comandos(const char *nome) { return session.server.commandTexts().filter(QString::fromLatin1(nome)); }
};

// A pedido of 0 means the line is filled without an order, as in novaLinha.
struct CasoConfirmacaoServico {
    int entrada, pedido;
    const char *mensagem;
};

class Recebimento_Servico_Confirmacao : public Recebimento_Servico, public ::testing::WithParamInterface<CasoConfirmacaoServico> {};

} // namespace

TEST_F(Recebimento_Servico, ShowsTheServiceLines_TheFreightExtras_ANewLineNumberedAfterEveryLine)
{
    auto w = abrir(12);
    EXPECT_EQ(w->windowTitle(), "Itens de Recebimento de Serviços");
    EXPECT_EQ(coluna(w->cdsCO_Recebimento_Servico, "ID_Recebimento_Item"), QStringList({"3"}));
    // The current line is on entry type 16, a freight bill, so the extras show. After the insert
    // below they are hidden, because the new row has no entry type yet.
    EXPECT_FALSE(w->gbExtras_Conhecimento->isHidden());
    EXPECT_TRUE(w->btnFiltrar->isHidden());
    click(w.get(), "btnIncluir");
    vx::ClientDataSet &ds = w->cdsCO_Recebimento_Servico;
    // The number follows the highest line of the whole receipt, 3 + 1 = 4, not the single row
    // listed; counting the receipt's two lines would give 3, which is taken.
    EXPECT_EQ(ds.fieldByName("ID_Recebimento_Item")->asString(), "4");
    EXPECT_EQ(ds.fieldByName("ID_Recebimento")->asString(), "12");
    EXPECT_EQ(ds.fieldByName("ID_Empresa")->asString(), "1");
    EXPECT_EQ(ds.fieldByName("ID_Empresa_do_Estoque")->asString(), "1");
    EXPECT_TRUE(w->gbExtras_Conhecimento->isHidden());
    EXPECT_FALSE(w->editValor_Merc_Informado->isEnabled());
    EXPECT_TRUE(w->dblkpTipo_Entrada->isEnabled());
    click(w.get(), "btnCancelar");

    auto vazio = abrir(14);
    click(vazio.get(), "btnIncluir");
    // With no lines on the receipt, numbering starts at 1.
    EXPECT_EQ(vazio->cdsCO_Recebimento_Servico.fieldByName("ID_Recebimento_Item")->asString(), "1");
    click(vazio.get(), "btnCancelar");

    // A finalised receipt keeps its lines.
    auto finalizado = abrir(17, 2);
    messages.expect(Information, "Recebimento em status que impede a inclusão de novos itens!");
    click(finalizado.get(), "btnIncluir");
    messages.verify();
    EXPECT_FALSE(finalizado->Editando());
}

TEST_P(Recebimento_Servico_Confirmacao, TheEntryTypeDecidesWhetherAnOrderOrContractIsRequired)
{
    const CasoConfirmacaoServico &c = GetParam();
    // Receipt 14 has no lines, so the rules that compare a new line with existing ones have
    // nothing to object to and the order rule is tested alone.
    auto w = abrir(14);
    novaLinha(*w, c.entrada, c.pedido, "2", "150", "12");
    messages.expect(Information, QString::fromUtf8(c.mensagem));
    click(w.get(), "btnconfirmar");
    messages.verify();
    // A refused confirm leaves the row open for correction, and neither the company command nor
    // the row reaches the server.
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(comandos("atualizar_empresa_recebimento").isEmpty());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = 14"), "0");
}

// Type 16 does not require an order and is refused with order 700; type 18 requires one and is
// refused with none.
INSTANTIATE_TEST_SUITE_P(
    Casos, Recebimento_Servico_Confirmacao,
    ::testing::Values(CasoConfirmacaoServico{16, 700, "Para o recebimento de Conhecimentos de Frete, não devem ser selecionados Pedidos de Compra ou "
                                               "Contratos de Compra!"},
                      CasoConfirmacaoServico{18, 0, "É obrigatório o preenchimento de um Pedido de Compra ou de um Contrato de Compra!"}));

TEST_F(Recebimento_Servico, AnAcceptedLineTotalsItsPriceAndExpenses_AndTheReceiptTakesItsCompany)
{
    auto w = abrir(14);
    novaLinha(*w, 18, 700, "2", "150", "12");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    // Quantity times price plus expenses: 2 x 150 + 12 = 312.
    EXPECT_EQ(servidor("SELECT Valor_Total_Recebido FROM CO_Recebimento_Item WHERE ID_Recebimento = 14 AND ID_Recebimento_Item = 1"), "312");
    // Comparing the whole list also proves the command was sent exactly once.
    EXPECT_EQ(comandos("atualizar_empresa_recebimento"),
              QStringList({"<atualizar_empresa_recebimento><id_empresa>1</id_empresa><id_recebimento>14</id_recebimento></atualizar_empresa_recebimento>"}));
    EXPECT_TRUE(w->Alteracao_Efetuada);
    // The flag is a plain member while the window is open; after the close it can also be read as
    // a property of the same name, without knowing the form's type.
    w->close();
    EXPECT_TRUE(w->property("Alteracao_Efetuada").toBool());
}

TEST_F(Recebimento_Servico, OneCfopPerReceipt_AndThePartnersServicesAlone)
{
    // Receipt 12's lines are on E-101.
    auto w = abrir(12);
    novaLinha(*w, 16, 0, "1", "50", "0");
    messages.expect(Information, "Não é permitido selecionar 2 CFOP´s diferentes para o mesmo Recebimento!!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    click(w.get(), "btnCancelar");

    // An order of type 9 on a receipt that has a line of the current company.
    auto servico = abrir(16);
    // The existing line is also on type 18, so the CFOP rule is met and only the clash of services
    // remains.
    novaLinha(*servico, 18, 700, "1", "150", "0");
    // Set by hand to the type of order 700, because novaLinha writes the order straight into the
    // dataset.
    servico->ID_CO_Tipo_Pedido_Atual = 9;
    messages.expect(Information, "Não é possível ter um Serviço 51 com outro Tipo de Serviço");
    click(servico.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = 16"), "1");
}

TEST_F(Recebimento_Servico, TaxationType1KeepsATypedRate_ALineOfNeitherOrderNorContractSendsTheSuppliersOrigin)
{
    // Replaces the type 2 reply from the constructor before the window can ask for rates.
    aliquotas("1", "12,00");
    auto w = abrir(14);
    novaLinha(*w, 16, 0, "1", "50", "0");
    vx::ClientDataSet &ds = w->cdsCO_Recebimento_Servico;
    // The typed 7 differs from the 12,00 in the reply, so the check after loading shows which one
    // won. IPI has no typed value and takes the reply's 5.
    ds.fieldByName("ICMS_Aliquota_Receb_Item")->setAsDecimal(vx::Decimal::fromString(QStringLiteral("7")));
    w->Carregar_Aliquotas();
    EXPECT_EQ(ds.fieldByName("ICMS_Aliquota_Receb_Item")->asString(), "7");
    EXPECT_EQ(ds.fieldByName("IPI_Aliquota_Receb_Item")->asString(), "5");
    // With the typed rate cleared, the second load fills in 12 from the reply.
    ds.fieldByName("ICMS_Aliquota_Receb_Item")->setAsDecimal(vx::Decimal());
    w->Carregar_Aliquotas();
    EXPECT_EQ(ds.fieldByName("ICMS_Aliquota_Receb_Item")->asString(), "12");
    // last() must not be called on an empty list, so the test stops here if no request was sent.
    ASSERT_FALSE(comandos("retornar_aliquotas").isEmpty());
    // Both origins of supplier 3003 are marked as default, but origin 2 expired on 2020-01-01,
    // which leaves 4.
    EXPECT_TRUE(comandos("retornar_aliquotas").last().contains(QStringLiteral("<id_origem_compra>4</id_origem_compra>")))
        << comandos("retornar_aliquotas").last().toStdString();
    EXPECT_TRUE(comandos("retornar_aliquotas").last().contains(QStringLiteral("<id_entrada_saida>16</id_entrada_saida>")));
}

TEST_F(Recebimento_Servico, AlteringALineWithAnInformedValueZeroesItFirst)
{
    session.server.exec("UPDATE CO_Recebimento_Item SET Valor_Mercadoria_Informado = 49.5, Valor_Total_Recebido = 50"
                        " WHERE ID_Recebimento = 12 AND ID_Recebimento_Item = 3;");
    auto w = abrir(12);
    // The spaces at both ends and the carriage return belong to the expected text.
    const QString pergunta = QStringLiteral(" Para atualizar um registro com mercadoria informado, é necessário ZERAR o VALOR.\rConfirma a operação? ");
    messages.expect(Confirmation, pergunta, Answer::No);
    click(w.get(), "btnAlterar");
    messages.verify();
    // Answering No leaves the line as it was: no edit begins and no totals are recalculated.
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(comandos("atualizar_totais_co_recebimento").isEmpty());

    messages.expect(Confirmation, pergunta, Answer::Yes);
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    // The zero is already on the server while the row is still being edited, so it does not wait
    // for the confirm.
    EXPECT_EQ(servidor("SELECT Valor_Mercadoria_Informado FROM CO_Recebimento_Item WHERE ID_Recebimento = 12 AND ID_Recebimento_Item = 3"), "0");
    EXPECT_EQ(comandos("atualizar_totais_co_recebimento"),
              QStringList({"<atualizar_totais_co_recebimento><id_recebimento>12</id_recebimento></atualizar_totais_co_recebimento>"}));
    EXPECT_EQ(w->cdsCO_Recebimento_Servico.fieldByName("ID_Recebimento_Item")->asInteger(), 3);
    // Enabled when altering this line, unlike on a newly inserted one, where the first test finds
    // it disabled.
    EXPECT_TRUE(w->editValor_Merc_Informado->isEnabled());
}
