// The customer receivables position: the command it sends with its scopes, the reply's texts as
// amounts (the last occurrence of a group kept, an empty reply leaving the fields), the
// twelve-month grid, the credit data, the two order figures in exact decimals, the titles grid
// opened per position, and the collection settings kept to behaviour 164.

#include "client/finance/UfrmFI_Posicao_Financeira_Contas_a_Receber.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "domain/Codes.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// Companies 1 and 2 of one group. Beta (7, company 1) and its copy in company 2 (8) share a
// CNPJ; its branch (9) shares the root. Order 1 (approved) has a line by weight with 2,000
// pending at 5.000,00 and IPI 10; order 2 (approved, branch) a line by pieces, 10 pieces at
// 100,00 and IPI 10 with 4 dispatched and 3 only ready; order 3 (awaiting credit, company 2)
// 1,500 by weight at 4.000,00 and IPI 5 and 20 pieces at 50,00.
const char *const kPosicao = R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Alfa');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1), (2, 'Filial', 1);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa, Limite_de_Credito,
  Limite_de_Credito_Seguradora, Limite_de_Credito_Diretoria, Bloqueado_Producao, Bloqueado_Venda, Data_Bloqueio_Venda,
  Observacao_de_Credito, Motivo_Bloqueio_Venda, Titulos_Permanecem_em_Carteira, Percentual_Juros_para_Atraso) VALUES
  (7, 1, 'Beta S.A.', 'Beta', '44555666000181', 'J', 1234567.5, NULL, 300, 'S', 'N', '2024-02-10', 'Bom pagador', 'Sem garantia', NULL, 2.5),
  (8, 2, 'Beta S.A.', 'Beta', '44555666000181', 'J', 0, 0, 0, 'N', 'N', NULL, NULL, NULL, 'S', 0),
  (9, 1, 'Beta S.A. Filial', 'Beta Filial', '44555666000262', 'J', 0, 0, 0, 'N', 'N', NULL, '', NULL, 'N', 0);
INSERT INTO VD_Status_Pedido (ID_Status_Pedido_Venda, Descr_Status_Pedido_Venda) VALUES (3, 'Aguardando Crédito'), (9, 'Aprovado');
INSERT INTO VD_Status_Pedido_Item (ID_Status_Pedido_Item, Descr_Status_Pedido_Item) VALUES (1, 'Pendente');
INSERT INTO VD_Status_Pedido_Item_Entrega (ID_Status_PV_Item_Entrega, Descr_Status_PV_Item_Entrega) VALUES (1, 'Ativa');
INSERT INTO PR_Status_Expedicao (ID_Status_Expedicao, Descr_Status_Expedicao) VALUES (1, 'Pronta'), (2, 'Expedida');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda) VALUES (1, 1, 7, 9), (2, 1, 9, 9), (3, 2, 8, 3);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Qtde_Total_Pedida_Item_PV, Valor_Unitario_Item_PV,
  Aliquota_IPI_Item_PV, ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV) VALUES
  (1, 1, 1, 3, 5000, 10, 1, 'N', NULL), (2, 1, 1, 1, 100, 10, 1, 'S', 10), (3, 1, 2, 1.5, 4000, 5, 1, 'N', NULL),
  (3, 2, 2, 0.8, 50, 0, 1, 'S', 20);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega) VALUES (1, 1, '2024-04-01', 3, 1, 1), (2, 1, '2024-04-02', 1, 0, 1);
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Terceiro,
  ID_Status_Expedicao, Qtde_Pecas_Liberada) VALUES (1, 1, 2, 1, '2024-04-02', 9, 2, 4), (2, 1, 2, 1, '2024-04-02', 9, 1, 3);
)";

// The name under which a test scripts the server's reply to the position command.
const QString kComando = QStringLiteral("retornar_informacoes_financeiras_terceiro");

// A position reply whose amounts the window formats; the due group comes twice.
const char *const kResposta =
    "<retornar_informacoes_financeiras_terceiro><cliente_desde_contas_a_receber><data_cliente_desde>05/01/2010</data_cliente_desde>"
    "</cliente_desde_contas_a_receber><ultima_compra_contas_a_receber><data_ultima_compra_contas_a_receber>01/03/2024"
    "</data_ultima_compra_contas_a_receber><total_do_titulo_ultima_compra_contas_a_receber>1234,5</total_do_titulo_ultima_compra_contas_a_receber>"
    "</ultima_compra_contas_a_receber><maior_fatura_contas_a_receber><data_emissao>10/02/2023</data_emissao><valor>98765,43</valor>"
    "</maior_fatura_contas_a_receber><maior_acumulo_contas_a_receber><mes_maior_acumulo>03</mes_maior_acumulo><ano_maior_acumulo>2023"
    "</ano_maior_acumulo><valor_maior_acumulo>0</valor_maior_acumulo></maior_acumulo_contas_a_receber>"
    "<posicao_atual_a_vencer_contas_a_receber><quantidade_de_titulos_em_aberto>2</quantidade_de_titulos_em_aberto>"
    "<valor_de_titulos_em_aberto>1,5</valor_de_titulos_em_aberto><valor_de_juros_em_aberto>0</valor_de_juros_em_aberto>"
    "<valor_de_multa_em_aberto>0</valor_de_multa_em_aberto></posicao_atual_a_vencer_contas_a_receber>"
    "<posicao_atual_a_vencer_contas_a_receber><quantidade_de_titulos_em_aberto>3</quantidade_de_titulos_em_aberto>"
    "<valor_de_titulos_em_aberto>2500</valor_de_titulos_em_aberto><valor_de_juros_em_aberto>12,3</valor_de_juros_em_aberto>"
    "<valor_de_multa_em_aberto>4,56</valor_de_multa_em_aberto></posicao_atual_a_vencer_contas_a_receber>"
    "<posicao_atual_avisos_de_credito_em_aberto><quantidade_de_titulos_em_aberto>1</quantidade_de_titulos_em_aberto>"
    "<valor_de_titulos_em_aberto>300</valor_de_titulos_em_aberto></posicao_atual_avisos_de_credito_em_aberto>"
    "</retornar_informacoes_financeiras_terceiro>";

// Gives each test a server with the kPosicao data and a user whose behaviours are added to the
// same script. The default user has 164 and 166; a derived class can pass other behaviours to see
// the window with fewer rights.
class PosicaoFinanceira : public RegistroTeste {
protected:
    explicit PosicaoFinanceira(const QString &comportamentos = Comportamentos_Usuario({164, 166}))
        : RegistroTeste(QString::fromUtf8(kPosicao) + comportamentos)
    {
        session.server.grant({QStringLiteral("PG_Cadastro_Terceiros")});
        // Customer 8 and order 3 belong to company 2, and the figures across all companies count
        // on them.
        session.server.allowCompanies({1, 2});
    }

    // Opens the window on one customer and hands over its ownership. The customer must be set
    // before the window is shown, since showing it already sends the command and loads the data.
    // The window goes away with the caller's pointer, before the session that holds its parent.
    std::unique_ptr<TfrmFI_Posicao_Financeira_Contas_a_Receber> posicao(int terceiro = 7)
    {
        auto w = std::make_unique<TfrmFI_Posicao_Financeira_Contas_a_Receber>(&session.main());
        w->setProperty("ID_Terceiro_Selecionado", terceiro);
        showWindow(w.get());
        return w;
    }

    // Holds the date at 5 March 2024, so that nothing in these tests depends on the day they run.
    FixedClock relogio{QDateTime(QDate(2024, 3, 5), QTime(10, 0))};
    Modals modals;
};

// The same data for a user without any behaviour, so neither 164 nor 166 is held.
class PosicaoSemDireitos : public PosicaoFinanceira {
protected:
    PosicaoSemDireitos() : PosicaoFinanceira(QString()) {}
};

// Builds the exact command expected for customer 7 seen from company 1, with -1 for yes and 0 for
// no. The result is compared as a whole string, so the order of the elements counts. The
// twelve-month element is appended only on request; otherwise it is absent, not sent as 0.
QString Pedido(const char *filiais, const char *empresas, const char *raiz, bool dozeMeses = false)
{
    return QStringLiteral("<retornar_informacoes_financeiras_terceiro><id_terceiro>7</id_terceiro><id_empresa>1</id_empresa>"
                          "<todas_as_filiais>%1</todas_as_filiais><todas_as_empresas>%2</todas_as_empresas>"
                          "<posicao_do_contas_a_receber>-1</posicao_do_contas_a_receber><detalhar_juros_e_multas>-1</detalhar_juros_e_multas>"
                          "<trazer_todas_filiais_terceiro_selecionado>%3</trazer_todas_filiais_terceiro_selecionado>%4"
                          "</retornar_informacoes_financeiras_terceiro>")
        .arg(QLatin1String(filiais), QLatin1String(empresas), QLatin1String(raiz),
             dozeMeses ? QStringLiteral("<somente_posicao_de_pagamento_ultimos_12_meses_contas_a_receber>-1"
                                        "</somente_posicao_de_pagamento_ultimos_12_meses_contas_a_receber>")
                       : QString());
}

} // namespace

// Follows the scope boxes through the commands they cause. Showing the window must send exactly
// one, with branches off, all companies on and the customer's own branches on.
TEST_F(PosicaoFinanceira, TheCommandWithItsDefaults_AndTheScopeBoxes)
{
    auto w = posicao();
    EXPECT_EQ(Comandos_Enviados(session, "retornar_informacoes_financeiras_terceiro"), QStringList{Pedido("0", "-1", "-1")});
    // "Todas as Filiais" clears "Todas as Empresas" and refreshes; both clear, the current company.
    session.server.clearRecords();
    // Four clicks, four commands. The first turns branches on and companies off (-1, 0), and
    // clearing the companies box must not send a command of its own. The second turns branches off
    // without bringing companies back (0, 0). The third drops the customer's branches, and the
    // fourth asks for the twelve months in that same scope.
    click(w->cbTodas_as_Filiais);
    EXPECT_FALSE(w->cbTodas_as_Empresas->isChecked());
    click(w->cbTodas_as_Filiais);
    click(w->cbRetornar_Filiais_Terceiro);
    click(w->btnAtrasos_Ultimos_12_Meses);
    EXPECT_EQ(Comandos_Enviados(session, "retornar_informacoes_financeiras_terceiro"),
              (QStringList{Pedido("-1", "0", "-1"), Pedido("0", "0", "-1"), Pedido("0", "0", "0"), Pedido("0", "0", "0", true)}));
}

// The reply carries plain numbers with a decimal comma and the window turns them into amounts:
// "1234,5" becomes "1.234,50" and "0" becomes "0,00".
TEST_F(PosicaoFinanceira, TheReplysAmounts_TheLastOccurrence_AndAnEmptyReplyKeepsTheFields)
{
    // The reply has to be in place before the window opens, because the opening itself sends the
    // command that uses it.
    session.server.reply(QStringLiteral("SFI"), kComando, QString::fromLatin1(kResposta));
    auto w = posicao();
    // The largest accumulation joins two elements, month 03 and year 2023, into "03/2023". The
    // group of titles to fall due comes twice, with 2 titles and then 3; the fields must show the
    // second and not a sum of both.
    const std::pair<QLineEdit *, const char *> esperados[] = {
        {w->edtData_Cliente_Desde, "05/01/2010"}, {w->edtData_Ultima_Compra, "01/03/2024"}, {w->edtValor_Ultima_Compra, "1.234,50"},
        {w->edtData_Maior_Fatura, "10/02/2023"},  {w->edtValor_Maior_Fatura, "98.765,43"},  {w->edtData_Maior_Acumulo, "03/2023"},
        {w->edtValor_Maior_Acumulo, "0,00"},      {w->edtQuantidade_Titulos_a_Vencer, "3"}, {w->edtValor_Titulos_a_Vencer, "2.500,00"},
        {w->edtValor_Juros_a_Vencer, "12,30"},    {w->edtValor_Multa_a_Vencer, "4,56"},     {w->edtQtde_Avisos_de_Credito_em_Aberto, "1"},
        {w->edtValor_Avisos_de_Credito_em_Aberto, "300,00"},
    };
    for (const auto &[campo, texto] : esperados)
        EXPECT_EQ(campo->text(), QString::fromLatin1(texto)) << campo->objectName().toStdString();
    // From here on the server answers with nothing. The refresh must then leave the earlier
    // figures standing rather than blank them or set them to zero.
    session.server.reply(QStringLiteral("SFI"), kComando, QString());
    click(w->btnAtualizar_Dados_CR);
    EXPECT_EQ(w->edtValor_Ultima_Compra->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(w->edtQuantidade_Titulos_a_Vencer->text(), QStringLiteral("3"));
}

// The grid is filled by its button and not by the opening, so the reply is scripted only after the
// window is up.
TEST_F(PosicaoFinanceira, TheTwelveMonthGrid_AndNoFortnightLeavesTheHeader)
{
    auto w = posicao();
    vx::StringGrid *grade = w->strGrid_Media_Atraso_12_Meses_Contas_a_Receber;
    session.server.reply(QStringLiteral("SFI"), kComando,
                         QStringLiteral("<r><posicao_pagamento_ultimos_12_meses_contas_a_receber><ano_mes_quinzena><ano_mes>2024/01</ano_mes>"
                                        "<quinzena>2</quinzena><media_de_dias_em_atraso>4,50</media_de_dias_em_atraso><quantidade_de_titulos>2"
                                        "</quantidade_de_titulos><total_de_titulos>3500,5</total_de_titulos></ano_mes_quinzena><ano_mes_quinzena>"
                                        "<ano_mes>2024/02</ano_mes><quinzena>1</quinzena><media_de_dias_em_atraso>0,00</media_de_dias_em_atraso>"
                                        "<quantidade_de_titulos>1</quantidade_de_titulos><total_de_titulos>80</total_de_titulos></ano_mes_quinzena>"
                                        "</posicao_pagamento_ultimos_12_meses_contas_a_receber></r>"));
    click(w->btnAtrasos_Ultimos_12_Meses);
    // One header row and one row per fortnight.
    ASSERT_EQ(grade->rowCount(), 3);
    EXPECT_EQ(grade->rowTexts(0), (QStringList{"Ano/Mês", "Quinzena", "Média de Dias em Atraso", "Qtd. Títulos", "Tot. Títulos"}));
    // Only the total is reformatted, from "3500,5" to "3.500,50". The average delay already
    // arrives with two decimals, and the count is shown as it is.
    EXPECT_EQ(grade->rowTexts(1), (QStringList{"2024/01", "2", "4,50", "2", "3.500,50"}));
    EXPECT_EQ(grade->rowTexts(2), (QStringList{"2024/02", "1", "0,00", "1", "80,00"}));
    EXPECT_EQ(grade->fixedRows(), 1);
    // The group is present but has no fortnight in it. The two rows of the previous answer must
    // go, otherwise old delays would be read as current ones.
    session.server.reply(QStringLiteral("SFI"), kComando,
                         QStringLiteral("<r><posicao_pagamento_ultimos_12_meses_contas_a_receber/></r>"));
    click(w->btnAtrasos_Ultimos_12_Meses);
    EXPECT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->cell(0, 4), QStringLiteral("Tot. Títulos"));
}

// These fields come from the customer's record and not from the command's reply, which is why no
// reply is scripted here.
TEST_F(PosicaoFinanceira, CreditLimitsAndBlocks)
{
    auto w = posicao();
    EXPECT_EQ(w->edtLimite_de_Credito->text(), QStringLiteral("1.234.567,50"));
    // The insurer's limit is NULL for this customer and still shows as an amount of zero.
    EXPECT_EQ(w->edtLimite_Credito_Seguradora->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->edtLimite_Credito_Diretoria->text(), QStringLiteral("300,00"));
    EXPECT_EQ(w->edtBloqueado_Producao->text(), QStringLiteral("Sim"));
    EXPECT_EQ(w->edtBloqueado_Vendas->text(), QStringLiteral("Não"));
    // The date shown as the last credit analysis is read from Data_Bloqueio_Venda, 2024-02-10 in
    // the data.
    EXPECT_EQ(w->edtData_Ultima_Analise_Credito->text(), QStringLiteral("10/02/2024"));
    // Joins two columns with a dash: the credit observation and the reason for the sales block.
    EXPECT_EQ(w->edtObservacao_Analise_Credito->text(), QStringLiteral("Bom pagador - Sem garantia"));
}

// Checks the open and the awaiting orders, each as quantity and amount, while the scope changes.
// Order 3 gives the awaiting figures: 1,5 x 4.000,00 x 1,05 = 6.300,00 by weight plus 20 x 50,00 =
// 1.000,00 by pieces, together 7.300,00 for a quantity of 1,5 + 0,8 = 2,300.
TEST_F(PosicaoFinanceira, OrderFiguresByWeightAndByPieces_InTheirScopes)
{
    // The flags are the wanted state of the two scope boxes, and the four texts are the fields
    // exactly as displayed.
    struct Caso {
        const char *descricao;
        int terceiro;
        bool empresas, raiz;
        const char *abertos_qtde, *abertos_valor, *aguardando_qtde, *aguardando_valor;
    };
    // Only dispatched pieces reduce an open line, so the 3 that are merely ready still count in 10
    // - 4. Customer 7 reaches order 3 through customer 8, which has the same CNPJ in company 2;
    // branch 9 reaches it only through the root. The root case adds both open orders: 11.000,00 +
    // 660,00 = 11.660,00.
    const Caso casos[] = {
        {"by weight: 2,000 x 5.000,00 x 1,10", 7, true, false, "2,000", "11.000,00", "2,300", "7.300,00"},
        {"by pieces: (10 - 4) x 100,00 x 1,10", 9, true, false, "1,000", "660,00", "0,000", "0,00"},
        {"the root takes both", 9, true, true, "3,000", "11.660,00", "2,300", "7.300,00"},
        {"the current company only", 7, false, false, "2,000", "11.000,00", "0,000", "0,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        // A new window for each case, so the boxes are back at their defaults and no case depends
        // on the one before.
        auto w = posicao(c.terceiro);
        // The box starts ticked, so it is clicked only when the case wants the other state. It
        // governs the command's scope as well as the order figures.
        if (w->cbRetornar_Filiais_Terceiro->isChecked() != c.raiz)
            click(w->cbRetornar_Filiais_Terceiro);
        // The orders have their own companies box, which also starts ticked; one click narrows the
        // figures to the current company.
        if (!c.empresas)
            click(w->cbTodas_as_Empresas_PVs_em_Aberto);
        EXPECT_EQ(w->edtPVs_em_Aberto_Qtde->text(), QString::fromLatin1(c.abertos_qtde));
        EXPECT_EQ(w->edtPVs_em_Aberto_Valor->text(), QString::fromLatin1(c.abertos_valor));
        EXPECT_EQ(w->edtPVs_Aguardando_Aprovacao_Qtde->text(), QString::fromLatin1(c.aguardando_qtde));
        EXPECT_EQ(w->edtPVs_Aguardando_Aprovacao_Valor->text(), QString::fromLatin1(c.aguardando_valor));
    }
}

// Ticking either box clears the other. The first click ticks branches and so clears companies,
// which lets the second click tick companies again and clear branches.
TEST_F(PosicaoFinanceira, ThePairedBoxesOfTheOrdersExcludeEachOther)
{
    auto w = posicao();
    click(w->cbTodas_as_Filiais_PVs_em_Aberto);
    EXPECT_FALSE(w->cbTodas_as_Empresas_PVs_em_Aberto->isChecked());
    click(w->cbTodas_as_Empresas_PVs_em_Aberto);
    EXPECT_FALSE(w->cbTodas_as_Filiais_PVs_em_Aberto->isChecked());
    EXPECT_TRUE(w->cbTodas_as_Empresas->isChecked()); // the command's pair is its own
}

// Each button opens the same titles grid and differs only in the properties it passes. The tests
// compare those properties and do not look at the grid's contents.
TEST_F(PosicaoFinanceira, TheButtonsOpenTheTitlesGridPerPosition)
{
    // Takes the place of the real grid under its class name, so the buttons open this window and
    // the properties set on it can be read back. It has to exist before the first click.
    JanelaSubstituta grade(QStringLiteral("TfrmFI_Titulo_Grid"));
    auto w = posicao();
    // Every property a button might set, in the order in which they are compared. The expected
    // lists hold only those actually received, so a flag set by mistake makes the comparison fail.
    const std::vector<const char *> nomes = {"ID_Terceiro_Selecionado", "ID_Especies_Titulo", "Todas_as_Filiais", "Todas_as_Empresas",
                                             "Trazer_Todas_Filiais_Terceiro_Selecionado", "Data_Inicial_para_Consulta",
                                             "Posicao_Atual_Titulos_a_Receber_a_Vencer", "Posicao_Atual_Titulos_a_Receber_em_Atraso",
                                             "Posicao_Atual_Titulos_a_Receber_Liquidados"};
    const QStringList comuns = {"ID_Terceiro_Selecionado=7", "ID_Especies_Titulo=1, 2, 3, 8", "Todas_as_Filiais=false", "Todas_as_Empresas=true",
                                "Trazer_Todas_Filiais_Terceiro_Selecionado=true"};
    // Each button must raise its own position flag and leave the other two unset.
    const std::pair<QPushButton *, const char *> botoes[] = {{w->btnGrid_Titulos_a_Receber_a_Vencer, "Posicao_Atual_Titulos_a_Receber_a_Vencer=true"},
                                                              {w->btnGrid_Titulos_a_Receber_em_Atraso, "Posicao_Atual_Titulos_a_Receber_em_Atraso=true"},
                                                              {w->btnGrid_Titulos_a_Receber_Liquidados, "Posicao_Atual_Titulos_a_Receber_Liquidados=true"}};
    for (const auto &par : botoes) {
        // Plain variables, because a lambda cannot capture structured bindings before C++20.
        // Capturing them by reference is fine here, since the callback runs during the click in
        // the same pass of the loop.
        QPushButton *const botao = par.first;
        const char *const posicao = par.second;
        modals.expect("TfrmFI_Titulo_Grid", [&](QWidget &g) { EXPECT_EQ(Propriedades_Recebidas(g, nomes), comuns + QStringList{posicao}); });
        click(botao);
    }
    // The credit notices go out differently: kind 4 alone, a start date of 2013-01-01 and no
    // position flag.
    modals.expect("TfrmFI_Titulo_Grid", [&](QWidget &g) {
        EXPECT_EQ(Propriedades_Recebidas(g, nomes), (QStringList{"ID_Terceiro_Selecionado=7", "ID_Especies_Titulo=4", "Todas_as_Filiais=false",
                                                                 "Todas_as_Empresas=true", "Trazer_Todas_Filiais_Terceiro_Selecionado=true",
                                                                 "Data_Inicial_para_Consulta=2013-01-01"}));
    });
    click(w->btnGrid_Avisos_de_Credito_em_Aberto);
    // Checked once at the end, for all four windows opened above.
    modals.verify();
}

// Without 164 the collection settings are not merely locked: their panel is hidden and their data
// set is not opened. Without 166 the button for the consultation is hidden as well.
TEST_F(PosicaoSemDireitos, Without164ReadOnly_Without166NoConsultation)
{
    auto w = posicao();
    for (QToolButton *b : {w->btnAlterar, w->btnconfirmar, w->btnCancelar, w->btnSair})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // isHidden reports the widget's own state, so the check does not depend on whether its parents
    // are visible.
    EXPECT_TRUE(w->pnPG_Terceiro_Financeiro->isHidden());
    EXPECT_TRUE(w->btnInformacoes_Financeiras_Fornecidas_a_Terceiros->isHidden());
    EXPECT_FALSE(w->cdsPG_Terceiro_Credito.active());
}

// Follows a change from the Alter button to the server: the buttons swap for the edit, the row is
// written, and two commands then carry the change on.
TEST_F(PosicaoFinanceira, AlterAndConfirm_WritesTheSettingsAndCopiesTheThirdParty)
{
    auto w = posicao();
    EXPECT_FALSE(w->btnInformacoes_Financeiras_Fornecidas_a_Terceiros->isHidden());
    EXPECT_FALSE(w->pnPG_Terceiro_Financeiro->isHidden());
    // The flag is still NULL in the data and is shown as "Não". Only the Alter button turns it
    // into a real "N" in the data set.
    EXPECT_EQ(w->cbTitulos_Permanecem_em_Carteira->currentText(), QStringLiteral("Não"));
    EXPECT_FALSE(w->btnconfirmar->isEnabled());
    click(w->btnAlterar);
    // An empty portfolio flag becomes "N".
    EXPECT_EQ(w->cdsPG_Terceiro_Credito.fieldByName(QStringLiteral("Titulos_Permanecem_em_Carteira"))->asString(), QStringLiteral("N"));
    // The window cannot be left through its button while a change is open; the user has to confirm
    // or cancel first.
    EXPECT_FALSE(w->btnSair->isEnabled());
    EXPECT_TRUE(w->btnconfirmar->isEnabled());
    escolher(w->cbTitulos_Permanecem_em_Carteira, QStringLiteral("Sim"));
    // Typed with a decimal comma, stored as the number 3.75.
    replaceText(w->dbcalcPercentual_Juros_para_Atraso, QStringLiteral("3,75"));
    // Drops the commands sent so far, so the counts below belong to the confirmation alone.
    session.server.clearRecords();
    click(w->btnconfirmar);
    EXPECT_EQ(servidor(QStringLiteral("SELECT Titulos_Permanecem_em_Carteira || '|' || Percentual_Juros_para_Atraso FROM PG_Terceiro WHERE ID_Terceiro = 7")),
              QStringLiteral("S|3.75"));
    // A confirmed change must send each command exactly once: one copies the customer to its other
    // branches, the other records who made the last change.
    EXPECT_EQ(Comandos_Enviados(session, "atualizar_terceiro_nas_outras_filiais").size(), 1);
    EXPECT_EQ(Comandos_Enviados(session, "atualizar_responsavel_ultima_alteracao_terceiro").size(), 1);
    EXPECT_TRUE(w->btnAlterar->isEnabled());
    EXPECT_FALSE(w->btnconfirmar->isEnabled());
    EXPECT_EQ(w->cbTitulos_Permanecem_em_Carteira->currentText(), QStringLiteral("Sim"));
}

// The window is already editing when the right disappears, so its own check at opening no longer
// helps and the refusal has to come from the server when the change is applied.
TEST_F(PosicaoFinanceira, ARefusedApplyKeepsEditing)
{
    auto w = posicao();
    click(w->btnAlterar);
    escolher(w->cbTitulos_Permanecem_em_Carteira, QStringLiteral("Sim"));
    // The behaviour taken away meanwhile: the server's row check refuses the change.
    session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 164;"));
    // The refusal reaches the user as this message, so it has to be expected before the confirming
    // click.
    messages.expect(Information, QStringLiteral("Impossível Efetuar Alterações"));
    click(w->btnconfirmar);
    messages.verify();
    // After the refusal the edit must still be open with its buttons unchanged, so the user can
    // try again or cancel without typing everything anew.
    EXPECT_TRUE(w->btnconfirmar->isEnabled());
    EXPECT_FALSE(w->btnAlterar->isEnabled());
    // The column is still NULL, read here as an empty text: neither the chosen "S" nor the "N" set
    // when the edit began has reached the server.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COALESCE(Titulos_Permanecem_em_Carteira, '') FROM PG_Terceiro WHERE ID_Terceiro = 7")), QString());
    // Cancelling drops the local change, so the box returns from "Sim" to the "Não" it showed at
    // first and the window can be left again.
    click(w->btnCancelar);
    EXPECT_EQ(w->cbTitulos_Permanecem_em_Carteira->currentText(), QStringLiteral("Não"));
    EXPECT_TRUE(w->btnSair->isEnabled());
}
