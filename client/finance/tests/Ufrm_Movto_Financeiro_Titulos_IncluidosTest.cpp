// The titles created inside a movement: the title and instalment padded on leaving them, the
// title command as sent, every refusal of the inclusion in its order and the lines taken out.

#include "client/finance/Ufrm_Movto_Financeiro_Titulos_Incluidos.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DBGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Companies 1 (its own third party 3) and 2 of one group. Movement 7 is open and holds the
// credit notices 50 and 53 of Forjaria (7) on its lines 1 and 3 and the received cheque 51 of Forjaria on
// line 2; movement 9 is finalised. Title 00000077/01 of species 4 exists already.
const char *const kTitulos_Incluidos = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo, CNPJ_Empresa, ID_Terceiro_Empresa_Atual) VALUES
  (1, 'Matriz', 1, '11111111000111', 3), (2, 'Filial', 1, '11111111000222', NULL);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, Tipo_de_Pessoa, CNPJ_CPF) VALUES
  (3, 1, 'Matriz Indústria Ltda', 'Matriz', 'J', '11111111000111'),
  (7, 1, 'Forjaria Alfa Ltda', 'Forjaria', 'J', '12345678000195'),
  (8, 1, 'Forjaria Alfa Filial', 'Forjaria Filial', 'J', '12345678000276'),
  (9, 1, 'Bruno Lima', 'Bruno', 'F', '98765432100');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (2, 'Cheques a Receber'), (3, 'Duplicatas de Terceiros'),
  (4, 'Avisos de Crédito'), (6, 'Cheques Emitidos');
INSERT INTO FI_Status_Movimento (ID_Status_Movimento, Descr_Status_Movimento) VALUES (1, 'Não Finalizado'), (2, 'Finalizado');
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (6, 'Tesouraria');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (13, 'Inclusão de Aviso de Crédito'),
  (22, 'Cheques Recebidos'), (2, 'Títulos de Terceiros'), (20, 'Cheques Emitidos');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (1, 'Caixa'), (2, 'Bancos'), (10, 'Carteira CR'), (11, 'Carteira CP');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 2, 'Carteira - Contas a Receber', 1),
  (1, 3, 'Carteira - Contas a Pagar', 1), (1, 8, 'Banco Azul', 2), (1, 9, 'Cobrança Simples', 10), (1, 10, 'Cobrança Caucionada', 10);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
  Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, ID_Empresa_Conta, ID_Conta) VALUES
  (50, 1, 4, 7, NULL, '00000050', '01', 50, '2024-03-01 00:00:00', '2024-03-01 00:00:00', 4, 100, 100, 1, 3),
  (51, 1, 2, 7, 7, '00000051', '01', 51, '2024-03-01 00:00:00', '2024-04-01 00:00:00', 4, 40, 40, 1, 2),
  (52, 1, 4, 7, NULL, '00000077', '01', 77, '2024-03-01 00:00:00', '2024-03-01 00:00:00', 1, 10, 10, 1, 3),
  (53, 1, 4, 7, NULL, '00000053', '01', 53, '2024-03-01 00:00:00', '2024-03-01 00:00:00', 4, 25, 25, 1, 3);
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, ID_Status_Movimento,
  Data_do_Movimento, Integrado_para_Contabilidade) VALUES
  (7, 1, 6, '2024-03-05 09:00:00', 1, 1, '2024-03-05', 'N'), (9, 1, 6, '2024-03-04 09:00:00', 1, 2, '2024-03-04', 'N');
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito) VALUES
  (7, 1, 13, 1, 3, 0, 100), (7, 2, 22, 1, 2, 40, 0), (7, 3, 13, 1, 3, 0, 25);
INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
  Abatimento_Valor) VALUES (7, 1, 50, 0, 0, 0, 0), (7, 2, 51, 0, 0, 0, 0), (7, 3, 53, 0, 0, 0, 0);
)";

class Titulos_Incluidos : public RegistroTeste {
protected:
    Titulos_Incluidos() : RegistroTeste(QString::fromUtf8(kTitulos_Incluidos)) { session.server.grant({QStringLiteral("Baixa_Manual_de_Titulos")}, {}); }

    std::unique_ptr<Tfrm_Movto_Financeiro_Titulos_Incluidos> abrirModo(int movimento, int kind)
    {
        auto w = std::make_unique<Tfrm_Movto_Financeiro_Titulos_Incluidos>(&session.main());
        w->setProperty("ID_Movimento", movimento);
        w->setProperty("ID_Tipo_Movimento", 6);
        w->setProperty("ID_Tipo_Movimento_Item", kind);
        w->setProperty("Apenas_Visualizar_Lancamentos", false);
        showWindow(w.get());
        return w;
    }

    // A complete title of third party 7, emitted today.
    static void preencher(Tfrm_Movto_Financeiro_Titulos_Incluidos &w, int terceiro = 7)
    {
        w.ID_Terceiro = terceiro;
        w.ID_Terceiro_Cobranca = terceiro;
        w.edtTitulo->setText(QStringLiteral("123"));
        w.edtParcela->setText(QStringLiteral("1"));
        w.edtNumero_Documento->setText(QStringLiteral("123"));
        w.edtEmissao->setDate(vx::today());
        w.edtVencimento->setDate(vx::today().addDays(30));
        w.edtValor_Nominal->setValue(vx::Decimal::fromString(u"150.5"));
        w.ID_Conta_Debito_Credito = 8;
        w.edtEmpresa_Conta->setText(QStringLiteral("Matriz"));
        w.edtGrupo_Conta_Cheque->setText(QStringLiteral("Bancos"));
        w.edtConta_Cheque->setText(QStringLiteral("Banco Azul"));
    }
};

} // namespace

TEST_F(Titulos_Incluidos, Show_SetsTheModeAndListsTheKindsTitles_TitleAndInstalmentPaddedOnLeaving)
{
    auto w = abrirModo(7, 13);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Inclusão de Avisos de Crédito"));
    EXPECT_EQ(w->ID_Especie_Titulo_a_Ser_Incluido, 4);
    EXPECT_TRUE(w->gbConta_Cheque_Emitido->isHidden());
    EXPECT_EQ(coluna(w->cdsLancamentos, QStringLiteral("Numero_Titulo")), (QStringList{QStringLiteral("00000050/01"), QStringLiteral("00000053/01")})) << "only the notices";
    EXPECT_EQ(w->lbTotal_Lancado->text(), QStringLiteral("Total Lançado: 125,00"));
    EXPECT_TRUE(w->btnExcluir->isEnabled());
    EXPECT_FALSE(w->edtEmissao->isEnabled()) << "a notice is dated today";
    EXPECT_EQ(w->edtEmissao->date(), vx::today());
    EXPECT_EQ(w->cdsGrupo_Conta.recordCount(), 2) << "groups 1 and 11";
    EXPECT_EQ(w->dblkpConta->keyValue().toInt(), 3) << "the cash group's account of a credit notice";

    w->edtTitulo->setText(QStringLiteral("123"));
    w->edtParcela->setText(QStringLiteral("1"));
    EXPECT_TRUE(w->edtTituloExit());
    EXPECT_TRUE(w->edtParcelaExit());
    EXPECT_EQ(w->edtTitulo->text(), QStringLiteral("00000123"));
    EXPECT_EQ(w->edtParcela->text(), QStringLiteral("01"));
    w->edtTitulo->setText(QStringLiteral("12a"));
    messages.expect(Information, QStringLiteral("Verifique se tudo que foi digitado no Título é número !!!"));
    EXPECT_FALSE(w->edtTituloExit());
    messages.verify();
    EXPECT_EQ(w->edtTitulo->text(), QStringLiteral("12a")) << "the typed text stays";
}

TEST_F(Titulos_Incluidos, Include_TheTitleCommandHasNoDeclarationAndItsStatusTwice)
{
    auto w = abrirModo(7, 13);
    preencher(*w);
    EXPECT_TRUE(w->Recusa_da_Inclusao().isEmpty()) << w->Recusa_da_Inclusao().toStdString();
    const QString c = w->Comando_Incluir_Titulo();
    EXPECT_FALSE(c.contains(QStringLiteral("<?xml")));
    EXPECT_TRUE(c.startsWith(QStringLiteral("<update_fi_titulo><id_movimento>7</id_movimento><id_empresa>1</id_empresa>"
                                            "<id_tipo_movimento>6</id_tipo_movimento><fi_numero_titulo>00000123</fi_numero_titulo>"
                                            "<fi_parcela_titulo>01</fi_parcela_titulo>")))
        << c.toStdString();
    EXPECT_TRUE(c.contains(QStringLiteral("<id_especie_titulo>4</id_especie_titulo><id_status_titulo>4</id_status_titulo>")));
    EXPECT_TRUE(c.contains(QStringLiteral("<titulo_valor>150,5</titulo_valor><titulo_saldo>150,5</titulo_saldo>")));
    EXPECT_TRUE(c.endsWith(QStringLiteral("<id_status_titulo>4</id_status_titulo></update_fi_titulo>"))) << c.toStdString();
}

TEST_F(Titulos_Incluidos, Include_TheServerWritesTheTitleInStatus4WithItsLine_TheListReloads)
{
    auto w = abrirModo(7, 13);
    preencher(*w);
    click(w->btnIncluir);
    EXPECT_EQ(servidor(QStringLiteral("SELECT T.ID_Status_Titulo || '|' || I.ID_Movimento_Item || '|' || I.ID_Tipo_Movimento_Item || '|'"
                                      " || CAST(I.Valor_Debito * 100 AS INTEGER) || '|' || CAST(I.Valor_Credito * 100 AS INTEGER)"
                                      " FROM FI_Titulo T JOIN FI_Movimento_Item_Titulo X ON X.ID_Titulo = T.ID_Titulo JOIN FI_Movimento_Item I"
                                      " ON I.ID_Movimento = X.ID_Movimento AND I.ID_Movimento_Item = X.ID_Movimento_Item"
                                      " WHERE X.ID_Movimento = 7 AND T.FI_Numero_Titulo = '00000123'")),
              QStringLiteral("4|4|13|15050|0"));
    EXPECT_EQ(w->cdsLancamentos.recordCount(), 3);
    EXPECT_EQ(w->lbTotal_Lancado->text(), QStringLiteral("Total Lançado: 275,50"));
    EXPECT_TRUE(w->edtTitulo->text().isEmpty()) << "the inputs are cleared";

    // An issued cheque drawn on an account the server does not offer: its refusal is shown and
    // the inputs stay.
    auto c = abrirModo(7, 20);
    preencher(*c, 3);
    c->ID_Conta_Debito_Credito = 9;
    messages.expect(Information, QStringLiteral("Obrigatório Informar os Dados da Conta do Cheque Emitido"));
    click(c->btnIncluir);
    messages.verify();
    EXPECT_EQ(c->edtTitulo->text(), QStringLiteral("00000123"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo WHERE ID_Especie_Titulo = 6")), QStringLiteral("0"));
}

TEST_F(Titulos_Incluidos, IncludeChecks_EachRefusalInItsOrder)
{
    struct Caso {
        const char *nome;
        int movimento, kind;
        std::function<void(Tfrm_Movto_Financeiro_Titulos_Incluidos &)> ajuste;
        const char *recusa; // empty: accepted
    };
    const auto nada = [](Tfrm_Movto_Financeiro_Titulos_Incluidos &) {};
    const Caso casos[] = {
        {"finalised movement", 9, 13, nada, "Movimento já Finalizado, Alterações não Permitidas"},
        {"notice for another third party", 7, 13, [](auto &w) { w.ID_Terceiro = 9; },
         "É Impossível Incluir Avisos de Crédito para Terceiros Diferentes em um Mesmo Movimento!"},
        {"notice for the same third party", 7, 13, nada, ""},
        {"cheque of another root", 7, 22, [](auto &w) { w.ID_Terceiro = 9; }, "O Terceiro Informado não corresponde ao Terceiro dos Lançamentos!"},
        {"cheque of the same root", 7, 22, [](auto &w) { w.ID_Terceiro = 8; }, ""},
        {"duplicate of another root", 7, 2, [](auto &w) { w.ID_Terceiro = 9; }, "O Terceiro Informado não corresponde ao Terceiro dos Lançamentos!"},
        {"duplicate without collecting party", 7, 2, [](auto &w) { w.ID_Terceiro_Cobranca = 0; },
         "Obrigatório o Preenchimento de Todos os Campos para Inclusão de um Lançamento!"},
        {"issued cheque to a non-group third party", 7, 20, nada, "O Terceiro Informado não Corresponde a uma das Empresas do Grupo!"},
        {"issued cheque without its account", 7, 20,
         [](auto &w) {
             w.ID_Terceiro = 3;
             w.edtConta_Cheque->clear();
         },
         "Obrigatório Informar os Dados da Conta do Cheque Emitido"},
        {"issued cheque to the company itself", 7, 20, [](auto &w) { w.ID_Terceiro = 3; }, ""},
        {"no value", 7, 22, [](auto &w) { w.edtValor_Nominal->setValue(vx::Decimal()); },
         "Obrigatório o Preenchimento de Todos os Campos para Inclusão de um Lançamento!"},
        {"emission tomorrow", 7, 22, [](auto &w) { w.edtEmissao->setDate(vx::today().addDays(1)); },
         "A Data de Emissão não pode ser posterior a data atual!!!"},
        {"title already there", 7, 13,
         [](auto &w) {
             w.edtTitulo->setText(QStringLiteral("77"));
             w.edtParcela->setText(QStringLiteral("1"));
         },
         "Título já Existente no Financeiro!"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto w = abrirModo(caso.movimento, caso.kind);
        preencher(*w);
        caso.ajuste(*w);
        EXPECT_EQ(w->Recusa_da_Inclusao(), QString::fromUtf8(caso.recusa));
    }
}

TEST_F(Titulos_Incluidos, Delete_NothingSelectedIsRefused_TwoRowsGoInOneCommand)
{
    auto w = abrirModo(7, 13);
    w->DBGLancamentos->setSelectedBookmarks({});
    messages.expect(Information, QStringLiteral("Selecione os Lançamentos a serem excluídos!"));
    click(w->btnExcluir);
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "excluir_movimento_financeiro").isEmpty());

    w->cdsLancamentos.first();
    const vx::Bookmark primeiro = w->cdsLancamentos.bookmark();
    w->cdsLancamentos.next();
    w->DBGLancamentos->setSelectedBookmarks({primeiro, w->cdsLancamentos.bookmark()});
    messages.expect(Confirmation, QStringLiteral("Deseja realmente excluir os lançamentos selecionados?"), Answer::Yes);
    click(w->btnExcluir);
    messages.verify();
    const QStringList exclusoes = Comandos_Enviados(session, "excluir_movimento_financeiro");
    ASSERT_EQ(exclusoes.size(), 1);
    EXPECT_TRUE(exclusoes[0].contains(QStringLiteral("<id_movimento>7</id_movimento><item><id_movimento_item>1</id_movimento_item>"
                                                     "<titulo><id_titulo>50</id_titulo></titulo></item><item><id_movimento_item>3</id_movimento_item>"
                                                     "<titulo><id_titulo>53</id_titulo></titulo></item>")))
        << exclusoes[0].toStdString();
}
