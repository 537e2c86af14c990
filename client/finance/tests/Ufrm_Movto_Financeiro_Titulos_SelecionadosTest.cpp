// The titles settled in a movement: the open titles the filter offers, the items the selection
// builds and the server writes, a refusal that sends nothing, what is paid changed only when it
// changed by a cent, and the lines taken out.

#include "client/finance/UfrmAltera_Vlrs_Titulo_em_Movimento.h"
#include "client/finance/UfrmSelecao_de_Titulos_em_Aberto.h"
#include "client/finance/Ufrm_Movto_Financeiro_Titulos_Selecionados.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"

#include <QAction>
#include <QPushButton>

using namespace vx::test;

namespace {

// Companies 1 and 2 of one group. Title 41 of Forjaria (7) is open: 100,00 and a fine of 2,50,
// in the wallet (1/2); 44 of Forjaria (50,00) too; 42 of Bruno (9) lies on user 2's open
// movement 8; 43 sits at the bank (group 2); 45 of Bruno is a credit notice (species 4).
// Movement 7 is the user's open write-off, without lines; 9 is finalised.
const char *const kTitulos_em_Movimento = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S'),
  (2, 'Outro', 'outro', 'S');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1), (2, 'Filial', 1);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, Tipo_de_Pessoa, CNPJ_CPF) VALUES
  (7, 1, 'Forjaria Alfa Ltda', 'Forjaria', 'J', '12345678000195'),
  (9, 1, 'Bruno Lima', 'Bruno', 'F', '98765432100');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas a Receber'), (2, 'Cheques a Receber'),
  (3, 'Duplicatas de Terceiros'), (4, 'Avisos de Crédito');
INSERT INTO FI_Status_Movimento (ID_Status_Movimento, Descr_Status_Movimento) VALUES (1, 'Não Finalizado'), (2, 'Finalizado');
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (4, 'Baixa Manual de Títulos');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (4, 'Baixa de Títulos a Receber'),
  (15, 'Baixa de Aviso de Crédito');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (1, 'Caixa'), (2, 'Cobrança'), (10, 'Carteira CR');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 2, 'Carteira - Contas a Receber', 10),
  (1, 4, 'Juros Pagos', 1), (1, 5, 'Juros Recebidos', 1), (1, 6, 'Multas Pagas', 1), (1, 7, 'Multas Recebidas', 1), (1, 8, 'Banco', 2);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
  Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo, Multa_Valor,
  Multa_Saldo, ID_Empresa_Conta, ID_Conta) VALUES
  (41, 1, 1, 7, 7, '00000041', '01', 41, '2024-03-01 00:00:00', '2024-04-01 00:00:00', 1, 100, 100, 0, 0, 2.5, 2.5, 1, 2),
  (42, 1, 1, 9, 9, '00000042', '01', 42, '2024-03-01 00:00:00', '2024-04-02 00:00:00', 1, 300, 300, 0, 0, 0, 0, 1, 2),
  (43, 1, 1, 7, 7, '00000043', '01', 43, '2024-03-01 00:00:00', '2024-04-03 00:00:00', 1, 500, 500, 0, 0, 0, 0, 1, 8),
  (44, 1, 1, 7, 7, '00000044', '01', 44, '2024-03-01 00:00:00', '2024-04-04 00:00:00', 1, 50, 50, 0, 0, 0, 0, 1, 2),
  (45, 1, 4, 9, 9, '00000045', '01', 45, '2024-03-01 00:00:00', '2024-04-05 00:00:00', 1, 80, 80, 0, 0, 0, 0, 1, 2);
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, ID_Status_Movimento,
  Data_do_Movimento, Integrado_para_Contabilidade) VALUES
  (7, 1, 4, '2024-03-05 09:00:00', 1, 1, '2024-03-05', 'N'), (8, 1, 4, '2024-03-05 09:00:00', 2, 1, '2024-03-05', 'N'),
  (9, 1, 4, '2024-03-04 09:00:00', 1, 2, '2024-03-04', 'N');
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito) VALUES
  (8, 1, 4, 1, 2, 0, 300);
INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
  Abatimento_Valor) VALUES (8, 1, 42, 300, 0, 0, 0);
)";

// Fixture for the tests below. The base class receives the SQL above as its seed, abrirModo opens
// the window in one of its modes, and filtrarEIncluir drives the selection dialog from start to
// end.
class Titulos_Selecionados : public RegistroTeste {
protected:
    // The literal holds accented text in UTF-8, hence fromUtf8. The permission is granted here,
    // before a test opens the window.
    Titulos_Selecionados() : RegistroTeste(QString::fromUtf8(kTitulos_em_Movimento)) { session.server.grant({QStringLiteral("Baixa_Manual_de_Titulos")}, {}); }

    // Opens the window on a movement in the mode given by kind: 4 settles receivables, 15 credit
    // notices, 29 reactivates titles. The caller owns the window through the unique_ptr although
    // session.main() is its Qt parent. Deleting the child first detaches it from the parent, so it
    // is not freed twice.
    std::unique_ptr<Tfrm_Movto_Financeiro_Titulos_Selecionados> abrirModo(int movimento, int kind, bool visualizar = false)
    {
        auto w = std::make_unique<Tfrm_Movto_Financeiro_Titulos_Selecionados>(&session.main());
        // The mode travels as dynamic properties, set before showWindow so that they are already
        // there when the window is shown.
        w->setProperty("ID_Movimento", movimento);
        w->setProperty("ID_Tipo_Movimento", 4);
        w->setProperty("ID_Tipo_Movimento_Item", kind);
        w->setProperty("Apenas_Visualizar_Lancamentos", visualizar);
        showWindow(w.get());
        return w;
    }

    QStringList enviados(const char *comando) { return Comandos_Enviados(session, comando); }

    // "Filtrar", the dialog's titles read, the rows chosen and "Incluir Títulos Selecionados".
    QStringList filtrarEIncluir(Tfrm_Movto_Financeiro_Titulos_Selecionados &w, std::vector<int> linhas, bool fechar = false)
    {
        // Filled inside the handler, because the dialog and its dataset belong to the click on
        // btnFiltrar and are not reachable from here afterwards.
        QStringList listados;
        // The handler is registered before the click that opens the dialog. It captures by
        // reference, which is sound because it runs before this method returns.
        modals.expect<TfrmSelecao_de_Titulos_em_Aberto>("TfrmSelecao_de_Titulos_em_Aberto", [&](TfrmSelecao_de_Titulos_em_Aberto &d) {
            listados = coluna(d.cdsTitulos_em_Aberto, QStringLiteral("Numero_Titulo"));
            std::vector<vx::Bookmark> marcas;
            for (int l : linhas) {
                // Rows are passed counting from zero while record numbers count from one, so {0,
                // 1} visits records 1 and 2.
                d.cdsTitulos_em_Aberto.setRecNo(l + 1);
                marcas.push_back(d.cdsTitulos_em_Aberto.bookmark());
            }
            // The marks are collected first and handed over together, since setRecNo moves the
            // cursor between rows and one bookmark holds one row.
            d.DBGTitulos->setSelectedBookmarks(marcas);
            click(d.btnIncluir);
            // After a refusal the dialog is still open, so the test closes it itself. Otherwise
            // the click on btnFiltrar would not come back.
            if (fechar)
                d.reject();
        });
        click(w.btnFiltrar);
        modals.verify();
        return listados;
    }

    Modals modals;
};

} // namespace

// Of the five seeded titles just 41 and 44 pass the filter. Choosing 41 shows how one title
// becomes two items, one per amount still due, and returns to the grid as one row.
TEST_F(Titulos_Selecionados, Filter_OffersOnlyOpenTitlesOfTheWalletOffAnyOpenMovement_TheIncludedTitleWritesItsPrincipalAndFine)
{
    auto w = abrirModo(7, 4);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Títulos em Aberto - Contas à Receber"));
    // Species 1, 2 and 3 belong to this mode. Title 45 has species 4 and so is absent from the
    // list below.
    EXPECT_EQ(w->ID_Grupo_Especie_Titulo, QStringLiteral("1, 2, 3"));
    EXPECT_FALSE(w->btnExcluir->isEnabled()) << "nothing to delete yet";
    EXPECT_TRUE(w->lblMensagem_Reativacao_de_Titulos->isHidden());

    // Row 0 is title 41, the one with a fine, so the command has two amounts to split.
    const QStringList listados = filtrarEIncluir(*w, {0});
    EXPECT_EQ(listados, (QStringList{QStringLiteral("00000041/01"), QStringLiteral("00000044/01")}))
        << "42 is on another user's open movement, 43 lies at the bank";
    // The whole inclusion must travel in one command, however many items it carries.
    const QStringList inclusoes = enviados("inserir_movimento_financeiro");
    ASSERT_EQ(inclusoes.size(), 1);
    // The principal of 100 goes to the title's own account 2 and the fine of 2,5 to account 6,
    // both naming title 41. Interest is zero and gets no item. Matching both items as one string
    // also proves their order and that nothing lies between them.
    EXPECT_TRUE(inclusoes[0].contains(QStringLiteral(
        "<item><id_tipo_movimento_item>4</id_tipo_movimento_item><id_empresa_conta>1</id_empresa_conta><id_conta>2</id_conta>"
        "<valor_debito>100</valor_debito><titulo><id_titulo>41</id_titulo><titulo_valor_pago>100</titulo_valor_pago></titulo></item>"
        "<item><id_tipo_movimento_item>4</id_tipo_movimento_item><id_empresa_conta>1</id_empresa_conta><id_conta>6</id_conta>"
        "<valor_debito>2,5</valor_debito><titulo><id_titulo>41</id_titulo><multa_valor_pago>2,5</multa_valor_pago></titulo></item>")))
        << inclusoes[0].toStdString();
    // Two lines in the database against one row in the grid: the lines are per amount, the grid is
    // per title.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Movimento_Item WHERE ID_Movimento = 7")), QStringLiteral("2"));
    // One row for the title, its paid parts summed over its lines.
    ASSERT_EQ(w->cdsTitulos_em_Movimento.recordCount(), 1);
    EXPECT_EQ(w->cdsTitulos_em_Movimento.fieldByName(QStringLiteral("Titulo_Valor_Pago"))->displayText(), QStringLiteral("100,00"));
    EXPECT_EQ(w->cdsTitulos_em_Movimento.fieldByName(QStringLiteral("Multa_Valor_Pago"))->displayText(), QStringLiteral("2,50"));
    // The button was disabled while the grid was empty, so the inclusion must refresh its state as
    // well as the rows.
    EXPECT_TRUE(w->btnExcluir->isEnabled());
}

// The movement starts with a line for title 44 of third party 7. Title 45 is moved to 7 and
// therefore matches, while the new title 46 belongs to 9 and breaks the rule. Because 45 comes
// first in the list, the test can tell a refusal of the whole batch from one that drops just the
// offending title.
TEST_F(Titulos_Selecionados, ARefusedTitle_SendsNothing_EvenForTheTitlesBuiltBeforeIt)
{
    // Bruno's title on a line of the movement: a credit notice of another third party is refused.
    session.server.exec(QStringLiteral("INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta,"
                                       " Valor_Credito, Valor_Debito) VALUES (7, 1, 4, 1, 2, 0, 50);"
                                       "INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago)"
                                       " VALUES (7, 1, 44, 50);"
                                       "UPDATE FI_Titulo SET ID_Terceiro = 7 WHERE ID_Titulo = 45;"
                                       "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo,"
                                       " Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Saldo, Multa_Saldo, ID_Empresa_Conta, ID_Conta)"
                                       " VALUES (46, 1, 4, 9, '00000046', '01', '2024-04-09 00:00:00', 1, 20, 20, 0, 0, 1, 2);"));
    // Kind 15 offers titles of species 4, which is why 45 and 46 are listed here and 44 is not.
    auto w = abrirModo(7, 15);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Baixa de Aviso de Crédito"));
    // Registered ahead of the click, because the message appears while the dialog is still being
    // driven.
    messages.expect(Information, QStringLiteral("Somente é Permitido Incluir Títulos do mesmo Terceiro que foi Lançado"));
    // Both rows are chosen, the accepted one first. The last argument closes the dialog that the
    // refusal leaves open.
    const QStringList listados = filtrarEIncluir(*w, {0, 1}, true);
    messages.verify();
    EXPECT_EQ(listados, (QStringList{QStringLiteral("00000045/01"), QStringLiteral("00000046/01")}));
    EXPECT_TRUE(enviados("inserir_movimento_financeiro").isEmpty()) << "45 (Forjaria) was built before 46 (Bruno) was refused";
}

// The edit dialog is tried with three amounts against a paid principal of 100: practically equal,
// above the balance, and lower. Just the last may reach the server. A second window on the same
// movement then checks the view-only mode.
TEST_F(Titulos_Selecionados, AlterarValores_TheSameValuesSendNothing_ALowerPrincipalIsWritten_AndViewOnlyRefuses)
{
    auto w = abrirModo(7, 4);
    filtrarEIncluir(*w, {0});
    // Opens the dialog, types the new principal and confirms. The starting values of 100 and 2.5
    // hold for both calls, since nothing before the second one changes what is stored.
    const auto alterar = [&](const char *pago) {
        modals.expect<TfrmAltera_Vlrs_Titulo_em_Movimento>("frmAltera_Vlrs_Titulo_em_Movimento", [pago](TfrmAltera_Vlrs_Titulo_em_Movimento &d) {
            EXPECT_EQ(d.Valor_Pagto, vx::Decimal::fromString(u"100"));
            EXPECT_EQ(d.Multa, vx::Decimal::fromString(u"2.5"));
            replaceText(d.edtValor_Pagto, QString::fromLatin1(pago));
            click(d.btnOK);
        });
        w->mniAlterar_Valores->trigger();
        modals.verify();
    };
    // The difference is 0,004, which rounds to no cents, so 100,004 counts as the same 100,00.
    alterar("100,004");
    EXPECT_TRUE(enviados("update_fi_movimento_item_titulo").isEmpty()) << "below half a cent";

    messages.expect(Information, QStringLiteral("O Valor Pago não pode ser maior do que o Saldo Atual do Título!"));
    // 120 exceeds the balance of 100. The OK click leaves the dialog open with Atualizar_Valores
    // false, so the handler has to reject it for the menu action to return.
    modals.expect<TfrmAltera_Vlrs_Titulo_em_Movimento>("frmAltera_Vlrs_Titulo_em_Movimento", [](TfrmAltera_Vlrs_Titulo_em_Movimento &d) {
        replaceText(d.edtValor_Pagto, QStringLiteral("120"));
        click(d.btnOK);
        EXPECT_FALSE(d.Atualizar_Valores);
        d.reject();
    });
    w->mniAlterar_Valores->trigger();
    modals.verify();
    messages.verify();
    EXPECT_TRUE(enviados("update_fi_movimento_item_titulo").isEmpty());

    // 20,00 less than before is a real change. It sends one command, and the fine that was not
    // touched stays at 2,50.
    alterar("80");
    ASSERT_EQ(enviados("update_fi_movimento_item_titulo").size(), 1);
    EXPECT_EQ(w->cdsTitulos_em_Movimento.fieldByName(QStringLiteral("Titulo_Valor_Pago"))->displayText(), QStringLiteral("80,00"));
    EXPECT_EQ(w->cdsTitulos_em_Movimento.fieldByName(QStringLiteral("Multa_Valor_Pago"))->displayText(), QStringLiteral("2,50"));
    // 80,00 of principal plus 2,50 of fine make 82,50, read as 8250 cents. Comparing whole cents
    // avoids depending on how the database prints a fraction.
    EXPECT_EQ(servidor(QStringLiteral("SELECT CAST(SUM(Valor_Debito) * 100 AS INTEGER) FROM FI_Movimento_Item WHERE ID_Movimento = 7")),
              QStringLiteral("8250"));

    // Movement 7 is still not finalised, so the refusal below comes from the view-only flag and
    // not from the movement's status.
    auto v = abrirModo(7, 4, true);
    EXPECT_FALSE(v->btnFiltrar->isEnabled());
    messages.expect(Information, QStringLiteral("Existem Recebimentos/Pagamentos neste Movimento, Permitida Apenas a Visualização dos Lançamentos"));
    // The filter button is disabled, but the menu action can still be triggered, so it has to
    // refuse by itself with a message.
    v->mniAlterar_Valores->trigger();
    messages.verify();
}

// Titles 41 and 44 produce three lines, since 41 also has a fine, but two grid rows. Deleting by
// row must therefore reach the lines behind each row.
TEST_F(Titulos_Selecionados, Excluir_NothingSelectedIsRefused_TwoTitlesGoInOneCommandWithEachOfTheirLines)
{
    auto w = abrirModo(7, 4);
    filtrarEIncluir(*w, {0, 1});
    ASSERT_EQ(w->cdsTitulos_em_Movimento.recordCount(), 2);
    // Cleared explicitly so that the refusal does not depend on what the inclusion left selected.
    w->DBGTitulos->setSelectedBookmarks({});
    messages.expect(Information, QStringLiteral("Selecione os itens a serem excluídos!"));
    click(w->btnExcluir);
    messages.verify();

    std::vector<vx::Bookmark> todas;
    // Record numbers start at one, so the loop covers both rows.
    for (int i = 1; i <= 2; ++i) {
        w->cdsTitulos_em_Movimento.setRecNo(i);
        todas.push_back(w->cdsTitulos_em_Movimento.bookmark());
    }
    w->DBGTitulos->setSelectedBookmarks(todas);
    messages.expect(Confirmation, QStringLiteral("Deseja realmente excluir os itens selecionados?"), Answer::Yes);
    click(w->btnExcluir);
    messages.verify();
    // One command for both titles, so that they are removed together.
    const QStringList exclusoes = enviados("excluir_movimento_financeiro");
    ASSERT_EQ(exclusoes.size(), 1);
    EXPECT_EQ(exclusoes[0].count(QStringLiteral("<item>")), 3) << "41's principal and fine, and 44";
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Movimento_Item WHERE ID_Movimento = 7")), QStringLiteral("0"));
    // The link rows must go along with the lines, or they would point at items that no longer
    // exist.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Movimento_Item_Titulo WHERE ID_Movimento = 7")), QStringLiteral("0"));
    EXPECT_TRUE(w->cdsTitulos_em_Movimento.isEmpty());
    EXPECT_FALSE(w->btnExcluir->isEnabled());
}

// The first half inspects the SQL text directly and opens no dialog. The second half uses the
// finalised movement 9.
TEST_F(Titulos_Selecionados, TheFilter_PadsNumberAndInstalment_QuotesTheSeries_AndAFinalisedMovementRefusesIt)
{
    auto o = abrirModo(7, 4);
    // The number is padded to eight digits and the instalment to two: 123 becomes 00000123 and 1
    // becomes 01, the form in which the titles are stored.
    o->edtNumero_Titulo->setText(QStringLiteral("123"));
    o->edtParcela_Titulo->setText(QStringLiteral("1"));
    // The outer blanks are trimmed and the inner quote is doubled, so the series stays one SQL
    // literal.
    o->edtSerie->setText(QStringLiteral(" O'B "));
    const QString sentenca = o->Sentenca_dos_Titulos_em_Aberto();
    EXPECT_TRUE(sentenca.contains(QStringLiteral("T.FI_Numero_Titulo = '00000123'"))) << sentenca.toStdString();
    EXPECT_TRUE(sentenca.contains(QStringLiteral("T.FI_Parcela_Titulo = '01'")));
    EXPECT_TRUE(sentenca.contains(QStringLiteral("T.Serie_Documento = 'O''B'")));
    // Group 10 holds the wallet account of titles 41 and 44. Group 2, where title 43 lies, is not
    // in the list.
    EXPECT_TRUE(sentenca.contains(QStringLiteral("K.ID_Conta_Grupo in (1, 3, 4, 9, 10, 11)")));

    // Movement 9 has status 2. No dialog is expected: the refusal comes before the selection
    // opens.
    auto w = abrirModo(9, 4);
    messages.expect(Information, QStringLiteral("Movimento já Finalizado, Alterações Não Permitidas"));
    click(w->btnFiltrar);
    messages.verify();
}

// The path to title 47 runs through the cheque: movement 7 writes off 48, whose
// ID_Movimento_Origem is 9, and movement 9 holds the line that paid 47. Title 47 has no balance
// left and is still offered, because this mode gives back what was paid.
TEST_F(Titulos_Selecionados, Reactivation_OffersTheTitlesTheChequesOriginSettled_NegatesWhatIsPaid_AndMovesOnlyTowardsZero)
{
    // Movement 9 settled 47 (100,00) against cheque 48, which movement 7 now writes off.
    session.server.exec(QStringLiteral(
        "INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (29, 'Reativação');"
        "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo, Data_Vencimento,"
        " ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, ID_Empresa_Conta, ID_Conta,"
        " ID_Movimento_Origem) VALUES (47, 1, 1, 7, '00000047', '01', '2024-03-01 00:00:00', 3, 100, 0, 0, 0, 0, 0, 1, 2, NULL),"
        " (48, 1, 2, 7, '00000048', '01', '2024-03-20 00:00:00', 1, 100, 100, 0, 0, 0, 0, 1, 2, 9);"
        "INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)"
        " VALUES (9, 1, 4, 1, 2, 0, 100), (7, 1, 4, 1, 2, 0, 100);"
        "INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,"
        " Abatimento_Valor) VALUES (9, 1, 47, 100, 0, 0, 0), (7, 1, 48, 100, 0, 0, 0);"));
    auto w = abrirModo(7, 29);
    EXPECT_FALSE(w->lblMensagem_Reativacao_de_Titulos->isHidden());
    // Just 47 is listed; open titles such as 41 and 44 do not come from the cheque's origin and
    // stay out.
    EXPECT_EQ(filtrarEIncluir(*w, {0}), QStringList{QStringLiteral("00000047/01")});
    const QStringList inclusoes = enviados("inserir_movimento_financeiro");
    ASSERT_EQ(inclusoes.size(), 1);
    // Reactivation mirrors a settlement: the line carries a positive credit of 100 instead of a
    // debit, and the paid amount on the title turns to -100.
    EXPECT_TRUE(inclusoes[0].contains(QStringLiteral("<valor_credito>100</valor_credito><titulo><id_titulo>47</id_titulo>"
                                                     "<titulo_valor_pago>-100</titulo_valor_pago></titulo>")))
        << inclusoes[0].toStdString();
    // Movement 7 also has the cheque's line of kind 4, but the grid shows just the row of the
    // reactivated title.
    ASSERT_EQ(w->cdsTitulos_em_Movimento.recordCount(), 1);

    messages.expect(Information,
                    QStringLiteral("O Valor Pago não pode ser menor do que o valor baixado no Título quando da entrada dos Cheques à Receber!"));
    modals.expect<TfrmAltera_Vlrs_Titulo_em_Movimento>("frmAltera_Vlrs_Titulo_em_Movimento", [](TfrmAltera_Vlrs_Titulo_em_Movimento &d) {
        EXPECT_EQ(d.Valor_Pagto, vx::Decimal::fromString(u"-100"));
        EXPECT_TRUE(d.Permitir_Somente_Valores_Negativos_devido_ao_Processo_de_Reativacao_de_Titulos_a_Receber);
        // The allowed values run from -100 up towards zero. -120 would give back more than was
        // settled and is refused, then -40 is accepted in the same dialog, which the refusal left
        // open.
        replaceText(d.edtValor_Pagto, QStringLiteral("-120"));
        click(d.btnOK);
        replaceText(d.edtValor_Pagto, QStringLiteral("-40"));
        click(d.btnOK);
    });
    w->mniAlterar_Valores->trigger();
    modals.verify();
    messages.verify();
    // The line's credit and the title's paid amount must change together: 40,00 gives 4000 and
    // -4000. The filter on kind 29 leaves out the cheque's own line on this movement.
    EXPECT_EQ(servidor(QStringLiteral("SELECT CAST(Valor_Credito * 100 AS INTEGER) || '|' || CAST(X.Titulo_Valor_Pago * 100 AS INTEGER)"
                                      " FROM FI_Movimento_Item I JOIN FI_Movimento_Item_Titulo X ON X.ID_Movimento = I.ID_Movimento"
                                      " AND X.ID_Movimento_Item = I.ID_Movimento_Item WHERE I.ID_Movimento = 7 AND I.ID_Tipo_Movimento_Item = 29")),
              QStringLiteral("4000|-4000"));
}
