// The receipt's finalisation: each check of the chain stops it with its message before anything
// but generic selects (the totals refresh from step 13, the divergence query at step 38); the
// due dates go with the finalisation in one command; the server's refusal is shown; the notices
// after success; the receipt's titles; and the receipt's HTML summary.

#include "client/finance/UfrmFI_Retornar_Todos_Vencimentos_NF.h"
#include "client/purchasing/Recebimento_HTML.h"
#include "client/purchasing/UfrmCO_Recebimento.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDialog>
#include <QToolButton>

using namespace vx::test;

namespace {

// User 7 (behaviour 66) of company 1; supplier 3003 'Usina & <Norte>'; entry types E-101 (11,
// asks a payment condition) and E-102 (12); species 1, 4 and 55; receipt 12 of user 7 being
// entered (invoice 9101 of 08/01/2024, species 1, CFOP 1.101, condition 3, weight 10): line 1,
// 10 × 128,00 of product 2702 on lot A004001 of order 700 item 1 (price 128,00, condition 3).
// The informative notice goes to "rita;ninguem;caio"; caio holds behaviour 99.
const QString kFrc_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (7, 'Rita Lopes', 'rita', 'S'),
  (8, 'Caio Prado', 'caio', 'S');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, Razao_Social_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Matriz', 'Aço Sul', 55, 43);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, ID_Pais, Codigo_Estado) VALUES
  (3003, 1, 'Usina & <Norte>', 'Usina Norte', 55, 43);
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie) VALUES (1, 'NF', 'Nota Fiscal'), (4, 'CTRC', 'CTRC'),
  (55, 'NF-e', 'NF-e modelo 55');
INSERT INTO CO_Status_Recebimento (ID_Status_Recebimento, Descricao_Status_Recebimento) VALUES (1, 'Em Digitação'), (2, 'Ativo');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (3, 1, '30/60 DIAS');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  Entrada_Saida_Disponivel, NF_de_Servicos, Exige_Condicao_de_Pagamento, Codigo_ICMS_CST, Interest_Codigo_ICMS_CST) VALUES
  (1, 11, '101', 'E', 'Compra para Industrialização', 'S', 'N', 'S', '00', '00'),
  (1, 12, '102', 'E', 'Compra para Comercialização', 'S', 'N', 'S', '00', '00');
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (2702, 'BOBINA SAE 1008', 'TON'), (2703, 'CHAPA', 'TON');
INSERT INTO CO_Parametro (ID_Empresa, EMail_Informativo_Entr_Normal, Email_Recebimento_NFe_1, Email_Recebimento_NFe_2) VALUES
  (1, 'rita;ninguem;caio', 'nfe@aco.example', 'xml@aco.example');
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, ID_CO_Tipo_Pedido, ID_Condicao_Pagamento, Perc_Despesa_Financeira) VALUES
  (700, 1, 3003, 1, 3, 0);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Codigo_Unidade, Quantidade_Pedido, Preco_Pedido) VALUES
  (700, 1, 2702, 'TON', 20, 128);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Quantidade_Lote) VALUES
  (1, 'A', 4001, 2702, 'BOBINA <1,50>', 10);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, Data_Chegada_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, ID_Resp_Modificacao_Receb, ID_Especie,
  ID_Responsavel_Frete, CFOPS_NF_Receb, ID_Condicao_Pagamento, Peso_Total_Receb) VALUES
  (12, 1, 3003, 3003, '1', 9101, '2024-01-08 00:00:00', '2024-01-09 08:00:00', '2024-01-09 08:20:00', 1, 7, 1, 1, '1.101', 3, 10);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Codigo_Unidade,
  Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote, Controle_Lote_ID_Almox, Controle_Lote_ID_Terceiro, Quantidade_Recebida,
  Preco_Unitario_Recebido, ID_Pedido_Compra, ID_Pedido_Compra_Item) VALUES (12, 1, 1, 11, 2702, 'TON', 'A', 4001, 1, 3003, 10, 128, 700, 1);
)");

const QString kFrc_Vencimentos = QStringLiteral(
    "<retornar_vencimentos_valores><vencimento_valor><data_vencimento>07/02/2024</data_vencimento><valor>640,00</valor></vencimento_valor>"
    "<vencimento_valor><data_vencimento>08/06/2024</data_vencimento><valor>%1</valor></vencimento_valor></retornar_vencimentos_valores>");

// What the receipt's window makes of that answer: the instalments go unchanged under
// gerar_titulos_contas_a_pagar, after the receipt's number, and the dialog's own root is dropped.
// The id_entidade is the session's user. It is compared as text, so the order of the elements
// matters.
const QString kFrc_Comando = QStringLiteral(
    "<finalizar_co_recebimento><id_recebimento>12</id_recebimento><id_empresa_atual>1</id_empresa_atual><id_empresa_recebimento>1"
    "</id_empresa_recebimento><id_entidade>7</id_entidade><gerar_titulos_contas_a_pagar><id_recebimento>12</id_recebimento>"
    "<vencimento_valor><data_vencimento>07/02/2024</data_vencimento><valor>640,00</valor></vencimento_valor>"
    "<vencimento_valor><data_vencimento>08/06/2024</data_vencimento><valor>640,00</valor></vencimento_valor>"
    "</gerar_titulos_contas_a_pagar></finalizar_co_recebimento>");

// The due-date dialog of the registers stands, while it lives, as a dialog answering by properties.
struct Vencimentos_Substituto {
    // Registers a factory under the name by which the receipt's window asks for the dialog. The
    // window sets its input as properties; the test's handler reads them and writes the answer in
    // Vencimentos_OK and XML_Venctos.
    Vencimentos_Substituto()
    {
        vx::WindowRegistry::instance().add(QStringLiteral("TfrmCadastro_de_Vencimentos"), [](QWidget *owner) -> QWidget * {
            // Created with the owner as its Qt parent, which deletes it at the latest when the
            // owner goes.
            auto *d = new QDialog(owner);
            // The modals.expect calls of the tests wait for this name, so the two have to stay
            // equal.
            d->setObjectName(QStringLiteral("TfrmCadastro_de_Vencimentos"));
            vx::takeEveryProperty(d);
            return d;
        });
    }
    // The registry is one shared instance, so the factory is taken out again, or it would still be
    // there for the tests that follow.
    ~Vencimentos_Substituto() { vx::WindowRegistry::instance().remove(QStringLiteral("TfrmCadastro_de_Vencimentos")); }
    // A copy's destructor would remove the registration while the first object still counts on it.
    Vencimentos_Substituto(const Vencimentos_Substituto &) = delete;
    Vencimentos_Substituto &operator=(const Vencimentos_Substituto &) = delete;
};

// This question of step 29 and the next one, of step 38, are constants because several tests have
// to answer both with Yes to get to the due dates.
const QString kFrc_Placa = QStringLiteral("Não foi informado a placa do caminhão! Deseja continuar?");
// Asked when the divergence query found nothing; with divergences a longer question takes its
// place.
const QString kFrc_Confirma = QStringLiteral("Confirma finalização do recebimento?");

// The members are built in the order declared and destroyed in reverse: the clock is fixed before
// the session starts, and the due-date dialog stays registered until messages and modals are gone.
// Each test has its own object, and so its own rows.
class Finalizacao : public ::testing::Test {
protected:
    // Behaviour 66 is what lets user 7 finalise: the table's row for step 2 deletes it and is
    // refused. Behaviour 99 makes user 8 hear of titles already overdue. Both are added to the
    // fixture as further SQL.
    Finalizacao() : session(kFrc_Fixture + Comportamentos_Usuario({66}, 7) + Comportamentos_Usuario({99}, 8), 1, 7)
    {
        session.server.grant({"CO_Recebimento"});
    }

    // Receipt 12 is the fixture's one receipt, so it is the current row and btnFinalizar acts on
    // it. Rows changed before this call are loaded by the window; changes made after it are on the
    // server while the window still shows the old values, which some tests rely on.
    std::unique_ptr<TfrmCO_Recebimento> abrir()
    {
        auto w = std::make_unique<TfrmCO_Recebimento>(&session.main());
        showWindow(w.get());
        return w;
    }

    // The dialog answers with the document (OK) or is given up, after checking what it was given.
    void vencimentos(bool ok, const QString &documento, const QString &valor = QStringLiteral("1280.00"))
    {
        // Captured by value: the handler runs later, during the click on btnFinalizar, when this
        // function's parameters no longer exist.
        modals.expect<QDialog>("TfrmCadastro_de_Vencimentos", [=](QDialog &d) {
            // The date must be the invoice's issue, 08/01/2024, and neither the arrival of
            // 09/01/2024 nor the day of the fixed clock.
            EXPECT_EQ(d.property("Data_Emissao").toDateTime().date(), QDate(2024, 1, 8));
            // Handed over as text with a decimal point and two decimals, while the answer comes
            // back with a comma: 1280.00 here against 640,00 there.
            EXPECT_EQ(d.property("Valor").toString(), valor);
            EXPECT_EQ(d.property("ID_Condicao_Pagamento").toInt(), 3);
            EXPECT_TRUE(d.property("Permite_Alteracao_de_Valor").toBool());
            EXPECT_FALSE(d.property("Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao").toBool());
            // The answer has to be in place before accept closes the dialog. Vencimentos_OK and
            // the result code always agree here, so the tests do not show which of the two the
            // receipt's window goes by.
            d.setProperty("Vencimentos_OK", ok);
            d.setProperty("XML_Venctos", documento);
            accept(d, ok ? QDialog::Accepted : QDialog::Rejected);
        });
    }

    // Commands other than generic selects, by root name.
    QStringList comandos()
    {
        // The name lies between the first character and the first closing bracket: for a root
        // named abc the bracket is at index 4 and mid(1, 3) gives abc. This counts on roots
        // without attributes.
        QStringList nomes;
        for (const QString &t : session.server.commandTexts()) {
            const QString nome = t.mid(1, t.indexOf(QLatin1Char('>')) - 1);
            // Compared by prefix, so roots that merely begin with this name are left out too. The
            // chain may make such reads at any step, and listing them would tie the tests to their
            // number.
            if (!nome.startsWith(QLatin1String("select_generico")))
                nomes << nome;
        }
        return nomes;
    }

    // Asks the server's own database, so the checks see what was stored and not what the window
    // shows.
    QString servidor(const QString &sql) { return session.server.value(sql); }

    // Lies between the due dates used by the tests, 07/02/2024 and 08/06/2024, so that just the
    // first is overdue. Moving it changes which notices go out.
    FixedClock clock{QDateTime(QDate(2024, 5, 10), QTime(9, 30))};
    ClientSession session;
    Vencimentos_Substituto substituto;
    Messages messages;
    Modals modals;
};

// The supplier's NF-e of invoice 9101 as received (1.280,00, no taxes), the company's and the
// supplier's CNPJs it is found by.
const QString kFrc_NFe = QStringLiteral(
    "UPDATE PG_Empresa SET CNPJ_Empresa = '12345678000195';"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, ID_Pais) VALUES (100, 1, 'Aço Sul', '12345678000195', 55);"
    "UPDATE PG_Terceiro SET CNPJ_CPF = '60894730000105' WHERE ID_Terceiro = 3003;"
    "INSERT INTO CO_Recebimento_NF_Eletronica (ID_Recebimento_NFe, emit_CNPJ, dest_CNPJ, ide_nNF, ide_dEmi, ide_tpNF, ide_serie, infProt_chNFe,"
    " total_vNF, total_vICMS, total_vIPI) VALUES (1, '60894730000105', '12345678000195', '9101', '2024-01-08T10:00:00-03:00', '1', '1',"
    " '31240160894730000105550010000091011000091017', '1280.00', '0', '0');"
    "UPDATE CO_Recebimento SET ID_Especie = 55;");

// One run of the chain: a receipt changed so that a given step stops it, and what has to have
// happened by then. Rows give the leading fields by position or name them in the order declared,
// so a new field belongs at the end with a default. Texts not used are empty, not null;
// vencimentos alone tells null (no dialog expected) from empty (dialog answered OK without due
// dates).
struct CasoChain {
    const char *mudanca;                                 // fixture statements for the receipt
    const char *mensagem;                                // the check that stops it
    int etapa;                                           // its step: from 13 the totals were refreshed
    bool placa = true;                                   // past step 29, the plate question came first (a line with lot, no gate entry)
    vx::MessageKind tipo = vx::MessageKind::Information; // a question is answered No
    const char *depois = "";                             // statements run once the window shows the receipt
    bool nfe = false;                                    // an NF-e receipt whose XML was received (before mudanca)
    bool alterar = false;                                // the receipt is open for editing
    const char *aviso = "";                              // a notice shown on the way, the finalisation going on
    const char *vencimentos = nullptr;                   // from step 40: the document the due-date dialog answers OK with
    const char *menu = "";                               // a menu granted besides the receipt's
};

// The step drives the expectations: 12 means no command yet, 14 that the totals were refreshed, 38
// adds the divergence query, 40 the CFOPs and 41 the finalising command. Each row must get past
// the steps before its own, so it may bring data for those too. At step 33 the order's 20 less the
// 15 already received leave 5 for a line of 10; at step 41 the instalments give 640 + 600 = 1240
// against 1280. The rows need not follow the order of the steps.
const CasoChain kFrc_Casos[] = {
    {"UPDATE CO_Recebimento SET ID_Responsavel_Frete = 0", "É obrigatório informar o Responsável pelo Frete!", 3},
    {"UPDATE CO_Recebimento SET Peso_Total_Receb = 0", "Para finalização do Recebimento é obrigatório o preenchimento do Peso Total Bruto!", 5},
    {"UPDATE CO_Recebimento SET Insumos_Empregados_Receb = 5; UPDATE PG_Terceiro SET Ret_Beneficiamento_Perc_Insumos = 2",
     "Não é possível informar valor de Insumos Empregados ao processo quando o fornecedor possuir o Percentual de Insumos Utilizados no "
     "Beneficiamento preenchido. Favor verificar!!!",
     7},
    {"UPDATE CO_Recebimento SET ID_Condicao_Pagamento = NULL", "A Condição de Pagamento deve ser informada!", 9},
    {"UPDATE PG_Entrada_Saida SET Exige_Condicao_de_Pagamento = 'N'",
     "Não é possível informar Condição de Pagamento para o tipo de Operação de Entrada da Nota Fiscal!!!", 9},
    {"UPDATE CO_Recebimento SET ID_Especie = 55",
     "Arquivo XML da NF-e não foi recebido previamente. Impossível finalizar o recebimento desta Nota Fiscal! Favor solicitar ao fornecedor "
     "que encaminhe o arquivo para nfe@aco.example ou xml@aco.example!!!",
     11},
    // Species and CFOP: 4 with 1.352 passes on to its freight links; 1 with 1.352 and 1 without CFOPs are refused.
    {"UPDATE CO_Recebimento SET ID_Especie = 4, CFOPS_NF_Receb = '1.352'", "É Obrigatório informar as NF´s de Frete para finalizar o Recebimento", 21},
    {"UPDATE CO_Recebimento SET CFOPS_NF_Receb = '1.352'", "Recebimento não pode ser finalizado, verifique a Espécie da NF e CFOP informado!", 17},
    {"UPDATE CO_Recebimento SET CFOPS_NF_Receb = NULL", "Recebimento não pode ser finalizado, verifique a Espécie da NF e CFOP informado!", 17},
    {"UPDATE CO_Recebimento SET ID_Responsavel_Frete = 2",
     "Recebimento não pode ser finalizado, verifique o Destinatário do Frete e se a placa do caminhão foi selecionada", 18},
    {"INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Quantidade_Recebida,"
     " Preco_Unitario_Recebido) VALUES (12, 2, 1, 12, 2703, 1, 10)",
     "Não é permitido finalizar uma Aviso de Recebimento que possua mais de uma Natureza de Operação! Favor lançar a referida NF em mais de "
     "um Aviso de Recebimento!!!",
     24},
    {"INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, Data_Emissao_NF_Receb, ID_Status_Recebimento)"
     " VALUES (9, 1, 3003, 9101, '2024-01-08 00:00:00', 2);"
     "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida) VALUES (9, 1, 1, 11)",
     "A Nota Fiscal em questão já foi recebida anteriormente com a mesma Natureza de Operação. Finalização não permitida!!!", 25},
    {"INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Quantidade_Recebida,"
     " Preco_Unitario_Recebido) VALUES (12, 2, 1, 11, 2703, 1, 0)",
     "Existem itens no Recebimento que não possuem o valor informado!", 27},
    {"DELETE FROM CA_Entidade_Comportamento WHERE ID_Entidade = 7", "Você não tem permissão para executar a operação solicitada!", 2},
    {"INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra, ID_Tipo_Tributacao_IPI) VALUES (2, 'Nacional', 1),"
     " (3, 'Importada', 2);"
     "UPDATE CO_Pedido SET ID_Origem_Compra = 2;"
     "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, ID_Origem_Compra) VALUES (701, 1, 3003, 3);"
     "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Preco_Pedido) VALUES (701, 1, 2703, 10);"
     "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Quantidade_Recebida,"
     " Preco_Unitario_Recebido, ID_Pedido_Compra, ID_Pedido_Compra_Item) VALUES (12, 2, 1, 11, 2703, 1, 10, 701, 1)",
     "Existem Origens de Compra Incompatíveis entre si. Verifique!", 4},
    {"INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, Controle_por_Lote) VALUES (60, 'S');"
     "UPDATE CE_Produto SET ID_Tipo_Produto = 60 WHERE ID_Produto = 2702;"
     "UPDATE PG_Entrada_Saida SET Permitir_Material_Nao_Produtivo = 'S', Permitir_Material_Produtivo = 'N' WHERE ID_Entrada_Saida = 11",
     "Neste Recebimento existem itens com Produtos que não podem ser aplicados à esta Natureza de Operação (CFOP). Favor verificar!!!", 8},
    {"", "Não é Possível a Finalização de um Recebimento que foi incluído por outro usuário!", 10, true, vx::MessageKind::Information,
     "UPDATE CO_Recebimento SET ID_Resp_Modificacao_Receb = 8"},
    {"INSERT INTO CO_Contrato (ID_Contrato, ID_Empresa) VALUES (5, 1);"
     "INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item) VALUES (5, 1);"
     "INSERT INTO CO_Contrato_Item_Recebimento (ID_Contrato_Item_Recebimento, ID_Empresa, ID_Contrato, ID_Contrato_Item) VALUES (1, 1, 5, 1);"
     "UPDATE CO_Recebimento_Item SET ID_Contrato_Item_Receb = 1",
     "Existe(m) Divergência(s) entre as Condições de Pagamento. Verificar Contratos de Compra!!!", 12},
    {"UPDATE CO_Recebimento_Item SET ICMS_Aliquota_Receb_Item = 12; UPDATE PG_Entrada_Saida SET ID_Tipo_Lote_de_Entrada = 6",
     "Não é permitido efetuar recuperação de impostos para CFOPs relativos a operações de Doação/Amostra!", 15},
    {"INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto) VALUES (70, 7);"
     "UPDATE CE_Produto SET ID_Tipo_Produto = 70 WHERE ID_Produto = 2702; UPDATE CO_Recebimento SET Valor_Frete_Receb = 10",
     "Não é permitido informar valores de Frete/Seguro em Recebimento de Materiais Improdutivos!", 19},
    {"INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto) VALUES (7); UPDATE CE_Produto SET ID_Tipo_Produto = 7 WHERE ID_Produto = 2702",
     "Para Recebimento de Materiais Improdutivos obrigatoriamente deve possuir Conta de Despesa informada no Cadastro do Produto!", 20},
    {"UPDATE CO_Recebimento_Item SET Preco_Unitario_Recebido = 0", "Uma Nota Fiscal sem valor não pode ser finalizada!", 23},
    {"UPDATE PG_Entrada_Saida SET Identificador_CFOP = '124' WHERE ID_Entrada_Saida = 11",
     "Para este tipo de operação de entrada é necessário informar o valor da mercadoria de retorno! \r\rDeseja realmente NÃO informar o valor "
     "da mercadoria de retorno neste recebimento?",
     28, false, vx::MessageKind::Confirmation},
    {"", "Não foi informado a placa do caminhão! Deseja continuar?", 29, false, vx::MessageKind::Confirmation},
    {"INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,"
     " Entrada_Saida_Disponivel, NF_de_Servicos, Exige_Condicao_de_Pagamento, Codigo_ICMS_CST) VALUES (1, 13, '933', 'E', 'Serviços', 'S', 'S',"
     " 'S', '00');"
     "UPDATE CO_Recebimento_Item SET ID_Entrada_Saida = 13; UPDATE CO_Recebimento SET ISS_RF_Valor_Total_Receb = 5",
     "Contas de Retenção na Fonte não foram preenchidas corretamente, Verifique!", 32, false},
    {"INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_SubGrupo_Produto) VALUES (80, 8);"
     "UPDATE CE_Produto SET ID_Tipo_Produto = 80 WHERE ID_Produto = 2702; UPDATE CO_Pedido_Item SET Qtde_Recebida_Pedido = 15",
     "Existem ítens com Pedido de Compra/Item com Saldo Insuficiente. Verifique", 33},
    {"INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra) VALUES (2, 'Importada'); UPDATE CO_Pedido SET ID_Origem_Compra = 2",
     "Existem ítens com Origem da Compra não disponíveis para este Fornecedor. Contatar Depto. Fiscal!", 35},
    {"UPDATE PG_Entrada_Saida SET Codigo_ICMS_CST = NULL, Interest_Codigo_ICMS_CST = NULL",
     "Não foi possível detectar todas informações relativas à impostos, isso impede a finalização do recebimento", 36},
    {"UPDATE PG_Entrada_Saida SET Identificador_CFOP = '949' WHERE ID_Entrada_Saida = 11",
     "Este CFOP com Lote só pode ser utilizado em Operações de Reentrada", 37},
    {"", "Confirma finalização do recebimento?", 38, true, vx::MessageKind::Confirmation},
    {.mudanca = "", .mensagem = "Registro em modo de Edição, não é possível a Finalização do Recebimento", .etapa = 1, .alterar = true},
    {.mudanca = "UPDATE PG_Entrada_Saida SET Identificador_CFOP = '552' WHERE ID_Entrada_Saida = 11;"
                "INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Sul');"
                "UPDATE PG_Empresa SET ID_Empresa_Grupo = 1;"
                "INSERT INTO AF_Ativo_Fixo (ID_Ativo_Fixo, ID_Empresa, ID_Produto, Identificador) VALUES (3, 1, 2702, 'PAT-31');"
                "INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, 'Série 1', '2020-01-01');"
                "INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa) VALUES (60, 1);"
                "INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Ativo_Fixo) VALUES (60, 1, 3);"
                "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Solicitacao_NF, ID_Solicitacao_NF_Item)"
                " VALUES (1, 500, 1, 60, 1);"
                "UPDATE CO_Recebimento_Item SET ID_Serie_NF_Saida = 1, ID_Nota_Fiscal_Saida = 500, ID_Nota_Fiscal_Item_Saida = 1",
     .mensagem = "BOBINA <1,50> já cadastrado nesta empresa!!!\r",
     .etapa = 6},
    // The NF-e's total and taxes against the receipt's; matching, species 55 still needs its CFOPs.
    {.mudanca = "UPDATE CO_Recebimento_NF_Eletronica SET total_vNF = '1300.00'",
     .mensagem = "Valor Total do Recebimento é diferente do Valor Total informado no Arquivo XML Interpretado!!!",
     .etapa = 14,
     .nfe = true},
    {.mudanca = "UPDATE CO_Recebimento_NF_Eletronica SET total_vIPI = '50.00';"
                "UPDATE PG_Entrada_Saida SET Permitir_Material_Produtivo = 'S', Permitir_Material_Nao_Produtivo = 'N'",
     .mensagem = "Valor Total dos Impostos(ICMS e/ou IPI) diferente do Valor Total informado no Arquivo XML Interpretado!!!",
     .etapa = 14,
     .nfe = true},
    {.mudanca = "UPDATE CO_Recebimento SET CFOPS_NF_Receb = NULL", .mensagem = "Recebimento não pode ser finalizado, verifique a Espécie da NF e CFOP informado!", .etapa = 17, .nfe = true},
    {.mudanca = "INSERT INTO PR_Tipo_Destino (ID_Tipo_Destino, Descricao_Tipo_Destino) VALUES (1, 'Pedido de Venda');"
                "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa) VALUES (900, 1);"
                "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Faturamento_por_Pecas) VALUES (900, 1, 1, 'S');"
                "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Tipo_Destino, ID_Pedido_Venda,"
                " ID_Pedido_Venda_Item) VALUES (40, 1, 1, 900, 1);"
                "UPDATE CO_Pedido_Item SET ID_OP_Proc_Item_Destino = 40",
     .mensagem = "Existem algum item da Nota Fiscal, que esta vinculado a um PV de Faturamento por Peças, cuja quantidade de peças não foi informada!",
     .etapa = 16},
    {.mudanca = "INSERT INTO PR_Tipo_Destino (ID_Tipo_Destino, Descricao_Tipo_Destino) VALUES (1, 'Pedido de Venda');"
                "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa) VALUES (900, 1);"
                "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Faturamento_por_Pecas) VALUES (900, 1, 1, 'N');"
                "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Tipo_Destino, ID_Pedido_Venda,"
                " ID_Pedido_Venda_Item, ID_Resp_Cancelamento) VALUES (40, 1, 1, 900, 1, 8);"
                "UPDATE CO_Pedido_Item SET ID_OP_Proc_Item_Destino = 40",
     .mensagem = "Existem destinos de O.P. (PV/Item/Entrega) após o retorno de beneficiamento que foram cancelados! Verificar a respectiva ordem de "
                 "produção!",
     .etapa = 22},
    // Received before under another entry type: told, and the finalisation goes on (the plate question is answered No).
    {.mudanca = "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, Data_Emissao_NF_Receb, ID_Status_Recebimento)"
                " VALUES (9, 1, 3003, 9101, '2024-01-08 00:00:00', 2);"
                "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida) VALUES (9, 1, 1, 12)",
     .mensagem = "Não foi informado a placa do caminhão! Deseja continuar?",
     .etapa = 29,
     .placa = false,
     .tipo = vx::MessageKind::Confirmation,
     .aviso = "Somente a título de INFORMAÇÃO, esta Nota Fiscal já foi recebida anteriormente. Mas a Natureza de Operação lançada na mesma é "
              "diferente da atual!!!"},
    {.mudanca = "INSERT INTO PG_Tipo_Cobranca_Transporte (ID_Tipo_Cobranca_Transporte, Descr_Tipo_Cobranca_Transporte) VALUES (1, 'Por peso');"
                "INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Nome_Razao_Transportadora, ID_Tipo_Cobranca_Transporte)"
                " VALUES (5, 1, 'Rodosul', 1);"
                "UPDATE CO_Recebimento SET ID_Responsavel_Frete = 2, ID_Transportadora = 5",
     .mensagem = "Recebimento não pode ser finalizado, não foi possível Calcular o Valor do Frete para a transportadora selecionada!!!",
     .etapa = 30},
    // A processing return with its returned value and gate entry, its parent lot the supplier's with 4 of the 10 in stock.
    {.mudanca = "UPDATE PG_Entrada_Saida SET Identificador_CFOP = '124' WHERE ID_Entrada_Saida = 11;"
                "INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, 'Série 1', '2020-01-01');"
                "INSERT INTO CO_Recebimento_Retorno (ID_Recebimento, ID_Serie, ID_Nota_Fiscal, Valor_Mercadoria_Retorno) VALUES (12, 1, 500, 900);"
                "UPDATE CO_Recebimento SET ID_PT_Entrada_Saida = 1;"
                "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Serie_Lote_Pai, ID_Lote_Pai)"
                " VALUES (300, 1, 1, 'B', 5001);"
                "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES (1, 'B', 5001, 2702,"
                " 'BOBINA PAI', 3003);"
                "INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (2, 'Terceiros');"
                "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES (1, 'B', 5001, 2,"
                " 3003, 4);"
                "UPDATE CO_Pedido_Item SET ID_Ordem_Producao = 300, ID_OrdProd_Processo = 1",
     .mensagem = "Quantidades informadas excedem o Saldo Atual do Lote do Terceiro, por favor verifique!",
     .etapa = 31,
     .placa = false},
    // A stock destination of the order item: the company's own lot without its remark.
    {.mudanca = "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais) VALUES (100, 1, 'Aço Sul', 55);"
                "UPDATE PG_Empresa SET ID_Terceiro_Empresa_Atual = 100;"
                "INSERT INTO PR_Tipo_Destino (ID_Tipo_Destino, Descricao_Tipo_Destino) VALUES (3, 'Estoque');"
                "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,"
                " ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho) VALUES (41, 1, 300, 1, 1, 3, 'C', 77);"
                "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES (1, 'C', 77, 2702,"
                " 'BOBINA FILHA', 100);"
                "UPDATE CO_Pedido_Item SET ID_Ordem_Producao = 300, ID_OrdProd_Processo = 1, ID_OrdProd_Proc_Item = 1",
     .mensagem = "Os seguintes Lotes com Destino Estoque não possuem a Observação informada: \n\rC000077\r\n",
     .etapa = 34},
    // The due-date dialog answered OK without due dates.
    {.mudanca = "", .mensagem = "A Finalização não poderá ser completada \rsem a digitação das Condições de Pagamento!!!", .etapa = 40, .vencimentos = ""},
    // The server's refusal of the finalisation itself (the instalments do not add up).
    {.mudanca = "",
     .mensagem = "A soma das parcelas difere do valor total do Recebimento!",
     .etapa = 41,
     .vencimentos = "<retornar_vencimentos_valores><vencimento_valor><data_vencimento>07/02/2024</data_vencimento><valor>640,00</valor>"
                    "</vencimento_valor><vencimento_valor><data_vencimento>08/06/2024</data_vencimento><valor>600,00</valor></vencimento_valor>"
                    "</retornar_vencimentos_valores>"},
};

// Each row of the table becomes a test with a newly built Finalizacao, so the changes of one row
// do not reach another.
class FinalizacaoChain : public Finalizacao, public ::testing::WithParamInterface<CasoChain> {};

// Sets up the row in a fixed order: statements on the server, the window, what happens behind its
// back, then edit mode. The records are cleared after that, the expected messages are queued in
// the order of the steps, and one click on btnFinalizar runs the chain up to the step under test.
TEST_P(FinalizacaoChain, EachCheckStopsTheFinalisationWithItsMessage_BeforeAnyCommandButTheAllowedOnes)
{
    const CasoChain &c = GetParam();
    if (*c.menu)
        session.server.grant({QStringLiteral("CO_Recebimento"), QString::fromUtf8(c.menu)});
    // Comes before mudanca, which may change the NF-e inserted here. The other way round, the row
    // with total_vNF 1300.00 would update nothing and the totals would agree at 1280.00.
    if (c.nfe)
        session.server.exec(kFrc_NFe);
    // The dereference tests for an empty text. The rows leave out the last semicolon, so it is
    // added here.
    if (*c.mudanca)
        session.server.exec(QString::fromUtf8(c.mudanca) + QStringLiteral(";"));
    auto w = abrir();
    // With another current row the click would finalise the wrong receipt and the later failures
    // would mislead, so the test ends here.
    ASSERT_EQ(w->cdsCO_Recebimento.fieldByName("ID_Recebimento")->asInteger(), 12);
    // By now the window has loaded the receipt as last changed by user 7; the row of step 10 then
    // puts user 8 on the server, and the check has to notice.
    if (*c.depois)
        session.server.exec(QString::fromUtf8(c.depois) + QStringLiteral(";"));
    // Open for editing, the receipt must be stopped at step 1, ahead of the checks on its data.
    if (c.alterar)
        click(w.get(), "btnAlterar");
    // Drops the commands sent while the window was opened, so comandos() lists what the click
    // alone caused. It has to stay after the last setup action and before the click.
    session.server.clearRecords();
    // From here the messages are queued in the order they appear: the notice on the way, the plate
    // at 29, the confirmation at 38, and last the message of the row itself.
    if (*c.aviso)
        messages.expect(Information, QString::fromUtf8(c.aviso));
    // Strictly above 29, because a row that stops at 29 has the plate question as its own message,
    // answered No at the end. The same holds for 38 and the confirmation.
    if (c.etapa > 29 && c.placa)
        messages.expect(Confirmation, kFrc_Placa, Answer::Yes);
    if (c.etapa > 38)
        messages.expect(Confirmation, kFrc_Confirma, Answer::Yes);
    // Tested for null and not for empty text: the row of step 40 answers OK with an empty document
    // and must still have the dialog expected.
    if (c.vencimentos)
        vencimentos(true, QString::fromUtf8(c.vencimentos));
    // A notice ends the chain by itself, while a question ends it only by No, which is why the
    // answer depends on the kind.
    messages.expect(c.tipo, QString::fromUtf8(c.mensagem), c.tipo == Information ? Answer::Ok : Answer::No);
    click(w.get(), "btnFinalizar");
    // The click returns once the chain has ended, so a message or dialog expected and not shown by
    // now is a failure.
    messages.verify();
    modals.verify();
    // Built up by step, since the commands come in a fixed order. The divergence query has >= 38
    // and not > 38 because its result decides which question step 38 asks, so it has gone out
    // before a row can stop there.
    QStringList esperados;
    if (c.etapa > 13)
        esperados << QStringLiteral("atualizar_totais_co_recebimento");
    if (c.etapa >= 38)
        esperados << QStringLiteral("verificar_divergencias_pedido_recebimento");
    if (c.etapa > 39)
        esperados << QStringLiteral("atualizar_cfops_co_recebimento");
    if (c.etapa > 40)
        esperados << QStringLiteral("finalizar_co_recebimento");
    // Equality also rules out extra commands: a check that stops the chain too late shows here by
    // the command that follows it.
    EXPECT_EQ(comandos(), esperados);
    // Hidden from step 39 on; the due dates given up or the server's refusal bring it back.
    EXPECT_EQ(w->btnFinalizar->isVisibleTo(w.get()), c.etapa < 39 || c.etapa > 40);
    // Holds for every row, step 41 included: when the server refuses the finalisation, neither the
    // status nor a title is written.
    EXPECT_EQ(servidor("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12"), "1");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM FI_Titulo"), "0");
}

// No name generator is given, so Google Test names the rows by index: a failing test ending in /3
// is the fourth row of kFrc_Casos.
INSTANTIATE_TEST_SUITE_P(Recebimento, FinalizacaoChain, ::testing::ValuesIn(kFrc_Casos));

// The checks from the totals on read the refreshed totals: a receipt finalised elsewhere since the
// window read it has its refresh refused, and the chain ends there with the server's text.
TEST_F(Finalizacao, TotalsRefreshRefused_EndsTheChainWithTheServersText)
{
    // The window must load the receipt while it is in status 1, as its list leaves out finalised
    // ones; the change on the server comes after.
    auto w = abrir();
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento SET ID_Status_Recebimento = 2 WHERE ID_Recebimento = 12;"));
    session.server.clearRecords();
    messages.expect(Information, QStringLiteral("Recebimento em status que impede a atualização de seus totais!"));
    click(w.get(), "btnFinalizar");
    messages.verify();
    // The refused refresh is recorded too, and nothing comes after it: no divergence query and no
    // question.
    EXPECT_EQ(comandos(), QStringList{QStringLiteral("atualizar_totais_co_recebimento")});
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM FI_Titulo"), "0");
}

// The whole way: the plate question, the confirmation, the due dates, the one command; the
// server leaves status 2 and the titles; the informative notice goes, as HTML, to the listed
// users that exist; the title already due on 07/02/2024 tells the holders of behaviour 99.
TEST_F(Finalizacao, TwoInstalments_FinaliseTheReceiptWithItsTitles_AndTheNoticesFollow)
{
    auto w = abrir();
    session.server.clearRecords();
    // Receipt 12 has a line with a lot and no gate entry, so the plate question comes before the
    // confirmation.
    messages.expect(Confirmation, kFrc_Placa, Answer::Yes).expect(Confirmation, kFrc_Confirma, Answer::Yes);
    // With 640,00 in the second instalment the sum agrees with the receipt's 1.280,00; the row of
    // step 41 shows the refusal when it does not.
    vencimentos(true, kFrc_Vencimentos.arg(QStringLiteral("640,00")));
    click(w.get(), "btnFinalizar");
    messages.verify();
    modals.verify();
    // The totals and the CFOPs were refreshed on the way (the receipt came without its total:
    // the dialog had the refreshed 1.280,00), then the one finalising command went.
    EXPECT_EQ(comandos().mid(0, 4), QStringList({"atualizar_totais_co_recebimento", "verificar_divergencias_pedido_recebimento",
                                                 "atualizar_cfops_co_recebimento", "finalizar_co_recebimento"}));
    // One element: the finalisation and its titles go in a single command, so there is no moment
    // at which one is done without the other.
    EXPECT_EQ(session.server.commandTexts("finalizar_co_recebimento"), QStringList({kFrc_Comando}));
    EXPECT_EQ(servidor("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12"), "2");
    // Sorted by instalment so that the rows can be checked by position.
    const vx::OpenResult titulos = session.server.query(
        "SELECT FI_Numero_Titulo, FI_Parcela_Titulo, ID_Especie_Titulo, Titulo_Valor FROM FI_Titulo ORDER BY FI_Parcela_Titulo");
    // Ends the test on a wrong count, since the lines below index both rows.
    ASSERT_EQ(titulos.rows.size(), 2u);
    // The title takes the receipt's number padded to eight digits; both instalments share it and
    // are told apart by FI_Parcela_Titulo, 01 and 02.
    EXPECT_EQ(titulos.rows[0][0].toString(), "00000012");
    EXPECT_EQ(titulos.rows[1][1].toString(), "02");
    // The title has a species of its own, 5, and not the receipt's, which is 1.
    EXPECT_EQ(titulos.rows[1][2].toInt(), 5);
    // The notices come after the four commands checked above, which is why that comparison took
    // just the first four.
    const QStringList mails = session.server.commandTexts("email_sender");
    QStringList informativos, vencidos;
    for (const QString &m : mails) {
        // The subject tells the two kinds of notice apart. The addressee is cut out in two moves:
        // the first section drops everything up to the opening tag, the second everything from the
        // closing one on, which leaves for example rita.
        if (m.contains(QStringLiteral("<subject>Recebimento nº 12</subject>")))
            informativos << m.section(QStringLiteral("<toadress_list>"), 1).section(QStringLiteral("</toadress_list>"), 0, 0);
        if (m.contains(QStringLiteral("<subject>AR 000012 com Vencimento Inferior a Data Atual  - Usina Norte</subject>")))
            vencidos << m.section(QStringLiteral("<toadress_list>"), 1).section(QStringLiteral("</toadress_list>"), 0, 0);
    }
    // The parameter's ninguem has no user row and is passed over, while the others keep their
    // order.
    EXPECT_EQ(informativos, QStringList({"rita", "caio"})) << mails.join('\n').toStdString();
    // One e-mail, for 07/02/2024: on 10/05/2024 the instalment of 08/06/2024 is not due yet.
    EXPECT_EQ(vencidos, QStringList({"caio"})) << mails.join('\n').toStdString();
    // The HTML escapes the supplier's name (the command escapes the HTML again).
    EXPECT_TRUE(mails.join(QString()).contains(QStringLiteral("Fornecedor: Usina &amp;amp; &amp;lt;Norte&amp;gt;")));
    // The list holds receipts being entered: this one left it.
    EXPECT_TRUE(w->cdsCO_Recebimento.isEmpty());
}

// A discount on a line of a subgroup-8 product: the order's includer and buyer hear of it.
TEST_F(Finalizacao, ADiscountOnASubgroup8Product_IsToldToTheOrdersIncluderAndBuyer)
{
    // The discount of 80 takes the line from 1280 to 1200. User 8 entered the order and user 7 is
    // its buyer. With the informative list set to NULL, the addressees found below cannot have
    // come from it.
    session.server.exec("INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_SubGrupo_Produto) VALUES (80, 8);"
                        "UPDATE CE_Produto SET ID_Tipo_Produto = 80 WHERE ID_Produto = 2702;"
                        "UPDATE CO_Pedido SET ID_Resp_Incl_Pedido_Compra = 8, ID_Responsavel_Aquisicao = 7 WHERE ID_Pedido_Compra = 700;"
                        "UPDATE CO_Recebimento_Item SET Desconto_VlrTotal_Receb_Item = 80 WHERE ID_Recebimento = 12;"
                        "UPDATE CO_Parametro SET EMail_Informativo_Entr_Normal = NULL;");
    auto w = abrir();
    messages.expect(Confirmation, kFrc_Placa, Answer::Yes).expect(Confirmation, kFrc_Confirma, Answer::Yes);
    // One instalment for the whole 1.200,00, due after the fixed clock. The last argument replaces
    // the 1280.00 that vencimentos() expects by default.
    vencimentos(true,
                QStringLiteral("<retornar_vencimentos_valores><vencimento_valor><data_vencimento>08/06/2024</data_vencimento><valor>1.200,00</valor>"
                               "</vencimento_valor></retornar_vencimentos_valores>"),
                QStringLiteral("1200.00"));
    click(w.get(), "btnFinalizar");
    messages.verify();
    modals.verify();
    EXPECT_EQ(servidor("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12"), "2");
    QStringList para;
    QString corpo;
    // Both addressees get this subject, so para collects the two and corpo keeps the body of the
    // last one matched.
    for (const QString &m : session.server.commandTexts("email_sender"))
        if (m.contains(QStringLiteral("<subject>AR Nº 12 com desconto concedido</subject>"))) {
            para << m.section(QStringLiteral("<toadress_list>"), 1).section(QStringLiteral("</toadress_list>"), 0, 0);
            corpo = m.section(QStringLiteral("<body_text>"), 1).section(QStringLiteral("</body_text>"), 0, 0);
        }
    // The includer comes first, then the buyer: users 8 and 7.
    EXPECT_EQ(para, QStringList({"caio", "rita"}));
    // The command is read here without parsing it, so its own escaping shows: the ampersand and
    // the opening bracket are escaped, the closing one is not. There is one level of it, so this
    // body is plain text; the HTML summary in the test before shows two.
    EXPECT_TRUE(corpo.startsWith(QStringLiteral("Fornecedor: Usina &amp; &lt;Norte>"))) << corpo.toStdString();
    // Order 700 and invoice 9101 are padded to six digits, the item to two. The merchandise value
    // further down is the one after the discount, 1280 - 80 = 1200.
    EXPECT_TRUE(corpo.contains(QStringLiteral("Pedido de Compra: 000700"))) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("Nota Fiscal: 1-Nº: 009101"))) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("Item: 01 - BOBINA SAE 1008 - Valor Mercadoria: 1200,00 Valor Desconto: 80,00")))
        << corpo.toStdString();
}

// A receipt of services is paid by its net of services (the refreshed total less the ISS
// withheld): the dialog and the titles get that, not the invoice's total.
TEST_F(Finalizacao, AServiceReceipt_HandsTheNetOfServicesToTheDueDates)
{
    // Entry type 13 is one of services (NF_de_Servicos 'S'). The account 4101 has to come with the
    // 80 of ISS withheld, or step 32 stops the receipt, as its row in the table shows. What is
    // left to pay is 1280 - 80 = 1200.
    session.server.exec("INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,"
                        " Entrada_Saida_Disponivel, NF_de_Servicos, Exige_Condicao_de_Pagamento, Codigo_ICMS_CST, Interest_Codigo_ICMS_CST) VALUES"
                        " (1, 13, '933', 'E', 'Aquisição de Serviço', 'S', 'S', 'S', '00', '00');"
                        "UPDATE CO_Recebimento_Item SET ID_Entrada_Saida = 13 WHERE ID_Recebimento = 12;"
                        "UPDATE CO_Recebimento SET ISS_RF_Valor_Total_Receb = 80, ID_CContabil_RF_ISS = 4101 WHERE ID_Recebimento = 12;");
    auto w = abrir();
    // Its line is a service line: no product line asks for the plate.
    messages.expect(Confirmation, kFrc_Confirma, Answer::Yes);
    // The dialog must already be given 1200.00, so the net is worked out before it opens; the
    // single instalment answers with the same amount.
    vencimentos(true,
                QStringLiteral("<retornar_vencimentos_valores><vencimento_valor><data_vencimento>08/06/2024</data_vencimento><valor>1.200,00</valor>"
                               "</vencimento_valor></retornar_vencimentos_valores>"),
                QStringLiteral("1200.00"));
    click(w.get(), "btnFinalizar");
    messages.verify();
    modals.verify();
    EXPECT_EQ(servidor("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12"), "2");
    // One instalment makes one title, with the net as its value.
    EXPECT_EQ(servidor("SELECT Titulo_Valor FROM FI_Titulo"), "1200");
}

// The rejected dialog ends the chain at step 40, after both questions were answered Yes. The
// button is hidden by then and has to come back, so that the finalisation can be tried again.
TEST_F(Finalizacao, TheDueDatesGivenUp_BringTheButtonBackAndNothingIsSent)
{
    auto w = abrir();
    messages.expect(Confirmation, kFrc_Placa, Answer::Yes).expect(Confirmation, kFrc_Confirma, Answer::Yes);
    vencimentos(false, QString());
    click(w.get(), "btnFinalizar");
    messages.verify();
    modals.verify();
    // Just the finalising command is ruled out: the totals and the CFOPs are refreshed before the
    // dialog opens, so those commands have gone out.
    EXPECT_TRUE(session.server.commandTexts("finalizar_co_recebimento").isEmpty());
    EXPECT_TRUE(w->btnFinalizar->isVisibleTo(w.get()));
    EXPECT_EQ(servidor("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12"), "1");
}

TEST_F(Finalizacao, DivergencesFromTheOrder_AreAskedAboutWithBothBlocks_NoEndsIt)
{
    session.server.exec("UPDATE CO_Recebimento_Item SET Preco_Unitario_Recebido = 130, ID_Produto = 2703 WHERE ID_Recebimento = 12;");
    auto w = abrir();
    session.server.clearRecords();
    // Divergences do not stop the chain by themselves: they are listed in the confirmation, which
    // replaces the plain one. Each kind has a block with its heading, and prices carry five
    // decimals. Lines are broken with \r, and the text is compared to the last character, the run
    // of breaks before the question included.
    messages.expect(Confirmation, kFrc_Placa, Answer::Yes)
        .expect(Confirmation,
                "As seguintes divergências no Recebimento foram anotadas: \r\r"
                "Divergências anotadas nos preços do Recebimento: \rItem 01 - PC 700/1: Recebimento 130,00000, Pedido 128,00000\r\r"
                "Divergências anotadas nos produtos do Recebimento: \rItem 01 - PC 700/1: Recebimento CHAPA, Pedido BOBINA SAE 1008\r\r"
                "\r\rConfirma a finalização?",
                Answer::No);
    click(w.get(), "btnFinalizar");
    messages.verify();
    // No leaves the chain at step 38: the CFOPs are not refreshed and the due dates are not asked
    // for.
    EXPECT_EQ(comandos(), QStringList({"atualizar_totais_co_recebimento", "verificar_divergencias_pedido_recebimento"}));
}

// A complementary ICMS-only receipt has no payment condition: no dialog and no titles record.
TEST_F(Finalizacao, AnICMSOnlyComplementaryReceipt_IsFinalisedWithoutDueDates)
{
    // In an ordinary receipt the zero weight and the missing condition stop the chain at steps 5
    // and 9; here, with the order and entry type of the complemented invoice filled in, they pass.
    // The line has no product, lot, quantity or price, just ICMS: 60 on a base of 500, that is
    // 12%.
    session.server.exec("UPDATE CO_Recebimento SET ID_Condicao_Pagamento = NULL, ID_Pedido_Compra_NF_Compl = 700, ID_Entrada_Saida_NF_Compl = 11,"
                        " Peso_Total_Receb = 0;"
                        "DELETE FROM CO_Recebimento_Item;"
                        "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, Descricao_Compl_Item,"
                        " Quantidade_Recebida, Preco_Unitario_Recebido, ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item) VALUES"
                        " (12, 1, 1, 11, 'Complementar ICMS e/ou IPI', 0, 0, 500, 60);");
    auto w = abrir();
    // A line without product and lot brings no plate question, so the confirmation is the first
    // message.
    messages.expect(Confirmation, kFrc_Confirma, Answer::Yes);
    click(w.get(), "btnFinalizar");
    messages.verify();
    modals.verify();
    // The command ends after id_entidade: gerar_titulos_contas_a_pagar is left out altogether, not
    // sent empty.
    EXPECT_EQ(session.server.commandTexts("finalizar_co_recebimento"),
              QStringList({"<finalizar_co_recebimento><id_recebimento>12</id_recebimento><id_empresa_atual>1</id_empresa_atual>"
                           "<id_empresa_recebimento>1</id_empresa_recebimento><id_entidade>7</id_entidade></finalizar_co_recebimento>"}));
    EXPECT_EQ(servidor("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12"), "2");
}

// The first click finds a receipt without titles. They are then added on the server with the same
// window still open, so the button has to look them up at each click.
TEST_F(Finalizacao, TheTitlesButton_SaysWhenThereAreNone_ElseListsTheLatestDueDateFirst)
{
    auto w = abrir();
    messages.expect(Information, "Não foram encontrados títulos para esta Nota Fiscal");
    click(w.get(), "btnVencimentos");
    messages.verify();
    // The third title has the same supplier and number and the latest date of all, but species 1
    // instead of 5. It must not show up, or it would head the list.
    session.server.exec("INSERT INTO FI_Titulo (ID_Empresa, ID_Terceiro, ID_Especie_Titulo, ID_Status_Titulo, FI_Numero_Titulo, FI_Parcela_Titulo,"
                        " Data_Emissao, Data_Vencimento, Titulo_Valor, Titulo_Saldo) VALUES"
                        " (1, 3003, 5, 1, '00000012', '01', '2024-01-08 00:00:00', '2024-02-07', 640, 640),"
                        " (1, 3003, 5, 1, '00000012', '02', '2024-01-08 00:00:00', '2024-03-08', 640, 640),"
                        " (1, 3003, 1, 1, '00000012', '01', '2024-01-08 00:00:00', '2024-04-08', 10, 10);");
    QStringList numeros;
    session.server.clearRecords();
    modals.expect<TfrmFI_Retornar_Todos_Vencimentos_NF>("frmFI_Retornar_Todos_Vencimentos_NF", [&](TfrmFI_Retornar_Todos_Vencimentos_NF &t) {
        // Read while the window is open, as it closes with the accept below.
        numeros = coluna(t.RxMD_Vencimentos_do_Titulo, "Numero_Titulo");
        accept(t, QDialog::Accepted);
    });
    click(w.get(), "btnVencimentos");
    modals.verify();
    // The instalment of 08/03/2024 comes before that of 07/02/2024. Each entry joins the title's
    // number and its instalment with a slash.
    EXPECT_EQ(numeros, QStringList({"00000012/02", "00000012/01"}));
}

// ---- The HTML summary ----

TEST_F(Finalizacao, TheHTMLSummary_EscapesTheTextsAndFormatsTheAmounts_EmptyWithoutTheReceipt)
{
    session.server.exec("UPDATE CO_Recebimento SET Valor_Total_NF_Receb = 1280, Valor_Frete_Receb = 1234.5 WHERE ID_Recebimento = 12;"
                        "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, Descricao_Compl_Item,"
                        " Quantidade_Recebida, Preco_Unitario_Recebido) VALUES (12, 2, 1, 11, 'Frete \"A\" & B', 1.5, 3);");
    // Takes just the receipt's number and works with no receipt window open: it gets the rows by
    // itself.
    const QString html = Montar_HTML_do_Recebimento(12);
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html><head><STYLE type=text/css>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<br/>Fornecedor: Usina &amp; &lt;Norte&gt;<br/>Série: 1 - Nota Fiscal: 9101")));
    EXPECT_TRUE(html.contains(QStringLiteral("<br/>Valor Frete: 1.234,50"))) << html.toStdString();
    // Money has two decimals and a point for thousands. The weight has three decimals, so 10,000
    // is ten and not ten thousand.
    EXPECT_TRUE(html.contains(QStringLiteral("<br/>Valor Total NF: 1.280,00<br/>Peso Total: 10,000")));
    // The line is described by its lot, whose text holds brackets to escape, and not by its
    // product, BOBINA SAE 1008.
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"left\">BOBINA &lt;1,50&gt;</td>")));
    // The order and its item, joined by a slash, close the row of a line that has them.
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"right\" width=20>700/1</td></tr>")));
    // The line without order has one cell fewer.
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"left\">Frete &quot;A&quot; &amp; B</td><td align=\"right\">1,500</td>"
                                             "<td align=\"center\"></td><td align=\"right\">03,00</td></tr>")))
        << html.toStdString();
    // This row belongs to the order's item and not to the receipt's line: 20,000 is the quantity
    // ordered, of which the receipt brings 10, and the description is the product's.
    EXPECT_TRUE(html.contains(QStringLiteral("<td>700/1</td><td>BOBINA SAE 1008</td><td> &nbsp </td><td align=\"right\">20,000</td>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</table></body></html>")));
    // An unknown number gives an empty text instead of a page without data. Qt holds null and
    // empty strings equal, so the comparison accepts either.
    EXPECT_EQ(Montar_HTML_do_Recebimento(99), QString());
}

} // namespace

namespace {

// The demo user's receipt of Usiminas' invoice 9101 goes the whole way: every check passes on
// the demo's rows, and the server finalises it with the two instalments of its condition.
class FinalizacaoDemo : public ::testing::Test {
protected:
    // Uses the session's default company and user, with the demo rows in place of kFrc_Fixture. No
    // clock is fixed in this class, so what depends on today's date follows the day of the run.
    FinalizacaoDemo()
    {
        session.loadDemo();
    }

    // Declared ahead of the other members, so the session is still there while the dialog's
    // registration, the messages and the modals are taken down.
    ClientSession session;
    Vencimentos_Substituto substituto;
    Messages messages;
    Modals modals;
};

} // namespace

TEST_F(FinalizacaoDemo, TheDemoUsersOpenReceipt_IsFinalisedWithTwoInstalments)
{
    auto w = std::make_unique<TfrmCO_Recebimento>(&session.main());
    showWindow(w.get());
    // The click on btnFinalizar acts on the current row, so 8701 has to be found first; a failure
    // ends the test before another receipt is finalised.
    ASSERT_TRUE(w->cdsCO_Recebimento.locate(QStringLiteral("ID_Recebimento"), vx::Value(qint64(8701))));
    // Unlike receipt 12 of the other tests, this one brings no plate question.
    messages.expect(Confirmation, kFrc_Confirma, Answer::Yes);
    modals.expect<QDialog>("TfrmCadastro_de_Vencimentos", [](QDialog &d) {
        // The total is split below into two equal instalments: 2 × 32.156,25 = 64.312,50.
        EXPECT_EQ(d.property("Valor").toString(), QStringLiteral("64312.50"));
        EXPECT_EQ(d.property("ID_Condicao_Pagamento").toInt(), 5);
        d.setProperty("Vencimentos_OK", true);
        // Dates in 2099 keep the titles from being overdue whatever the day of the run.
        d.setProperty("XML_Venctos", QStringLiteral("<retornar_vencimentos_valores><vencimento_valor><data_vencimento>07/02/2099</data_vencimento>"
                                                    "<valor>32.156,25</valor></vencimento_valor><vencimento_valor><data_vencimento>08/03/2099"
                                                    "</data_vencimento><valor>32.156,25</valor></vencimento_valor></retornar_vencimentos_valores>"));
        accept(d, QDialog::Accepted);
    });
    click(w.get(), "btnFinalizar");
    messages.verify();
    modals.verify();
    EXPECT_EQ(session.server.value("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 8701"), "2");
    // The number is 8701 padded to eight digits, and two titles of species 5 answer to the two
    // instalments.
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM FI_Titulo WHERE FI_Numero_Titulo = '00008701' AND ID_Especie_Titulo = 5"), "2");
}
