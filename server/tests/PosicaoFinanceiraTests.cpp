// A customer's receivables position as the credit staff read it: the demo's Laminação Beta by
// the CNPJ's root or by its own CNPJ, in every company or in one; the average delay per
// fortnight of the titles liquidated in the last twelve months; and the collection settings,
// which a saved third party changes only with behaviour 164.

#include "server/tests/CompanyFixture.h"

#include "domain/Codes.h"

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// Builds the request for the position. The current company is fixed at 1, so the cases vary only
// the third party and the flags. The twelve-month element is left out altogether when dozeMeses is
// false, not sent as 0.
QString pedido(qint64 terceiro, bool filiais, bool empresas, bool raiz, bool dozeMeses = false)
{
    // Flags travel as -1 for true and 0 for false.
    const auto f = [](bool b) { return QString::fromLatin1(b ? "-1" : "0"); };
    // A chained arg() fills the lowest marker left, so the third party takes %1 first, and the
    // call with four strings then fills %2 to %5 in order.
    return QStringLiteral("<retornar_informacoes_financeiras_terceiro><id_terceiro>%1</id_terceiro><id_empresa>1</id_empresa>"
                          "<todas_as_filiais>%2</todas_as_filiais><todas_as_empresas>%3</todas_as_empresas>"
                          "<posicao_do_contas_a_receber>-1</posicao_do_contas_a_receber><detalhar_juros_e_multas>-1</detalhar_juros_e_multas>"
                          "<trazer_todas_filiais_terceiro_selecionado>%4</trazer_todas_filiais_terceiro_selecionado>%5"
                          "</retornar_informacoes_financeiras_terceiro>")
        .arg(terceiro)
        .arg(f(filiais), f(empresas), f(raiz),
             dozeMeses ? QStringLiteral("<somente_posicao_de_pagamento_ultimos_12_meses_contas_a_receber>-1"
                                        "</somente_posicao_de_pagamento_ultimos_12_meses_contas_a_receber>")
                       : QString());
}

// The reply of the position with its groups' texts in the window's order.
QString posicao(const char *desde, const char *ultima, const char *fatura, const char *mes, const char *ano, const char *acumulo,
                const char *vencer, const char *atraso, const char *liquidados, const char *avisos)
{
    // Each group arrives as one string cut at the bars: date and value for the last purchase and
    // the largest invoice, count and value for the credit notices, and count, titles, interest and
    // fine for the other three. split() keeps empty parts, so "|0,00" still gives two entries, an
    // empty date and a value.
    const auto partes = [](const char *s) { return QString::fromUtf8(s).split(QLatin1Char('|')); };
    const QStringList u = partes(ultima), f = partes(fatura), v = partes(vencer), a = partes(atraso), l = partes(liquidados),
                      c = partes(avisos);
    // Writes a group of four values, whose tags differ only in the group's name, the count's name
    // and a suffix: em_atraso gives valor_de_titulos_em_atraso, valor_de_juros_em_atraso and
    // valor_de_multa_em_atraso. x[0] to x[3] are read unchecked, so the string passed in needs all
    // four parts.
    const auto quatro = [](const char *grupo, const char *quantidade, const char *sufixo, const QStringList &x) {
        return QStringLiteral("<%1><%2>%4</%2><valor_de_titulos_%3>%5</valor_de_titulos_%3><valor_de_juros_%3>%6</valor_de_juros_%3>"
                              "<valor_de_multa_%3>%7</valor_de_multa_%3></%1>")
            .arg(QLatin1String(grupo), QLatin1String(quantidade), QLatin1String(sufixo), x[0], x[1], x[2], x[3]);
    };
    // The groups are joined in a fixed order and compared as one text, so a reply with the right
    // values in another order fails. The credit notices carry no interest or fine, so they are
    // written out here instead of through quatro.
    return QStringLiteral("<retornar_informacoes_financeiras_terceiro><cliente_desde_contas_a_receber><data_cliente_desde>%1"
                          "</data_cliente_desde></cliente_desde_contas_a_receber><ultima_compra_contas_a_receber>"
                          "<data_ultima_compra_contas_a_receber>%2</data_ultima_compra_contas_a_receber>"
                          "<total_do_titulo_ultima_compra_contas_a_receber>%3</total_do_titulo_ultima_compra_contas_a_receber>"
                          "</ultima_compra_contas_a_receber><maior_fatura_contas_a_receber><data_emissao>%4</data_emissao>"
                          "<valor>%5</valor></maior_fatura_contas_a_receber><maior_acumulo_contas_a_receber><mes_maior_acumulo>%6"
                          "</mes_maior_acumulo><ano_maior_acumulo>%7</ano_maior_acumulo><valor_maior_acumulo>%8</valor_maior_acumulo>"
                          "</maior_acumulo_contas_a_receber>")
               .arg(QString::fromUtf8(desde), u[0], u[1], f[0], f[1], QString::fromLatin1(mes), QString::fromLatin1(ano),
                    QString::fromLatin1(acumulo))
           + quatro("posicao_atual_a_vencer_contas_a_receber", "quantidade_de_titulos_em_aberto", "em_aberto", v)
           + quatro("posicao_atual_em_atraso_contas_a_receber", "quantidade_de_titulos_em_atraso", "em_atraso", a)
           + quatro("posicao_atual_liquidados_contas_a_receber", "quantidade_liquidados", "liquidados", l)
           + QStringLiteral("<posicao_atual_avisos_de_credito_em_aberto><quantidade_de_titulos_em_aberto>%1</quantidade_de_titulos_em_aberto>"
                            "<valor_de_titulos_em_aberto>%2</valor_de_titulos_em_aberto></posicao_atual_avisos_de_credito_em_aberto>"
                            "</retornar_informacoes_financeiras_terceiro>")
                 .arg(c[0], c[1]);
}

// Adds nothing to the fixture; it gives the suite its own name, which the instantiation at the end
// runs once per backend.
class PosicaoFinanceiraTest : public CompanyFixture {};

TEST_P(PosicaoFinanceiraTest, TheDemoCustomersPositionByRootCnpjAndCompany)
{
    // The demo's day decides what falls due: the titles to fall due are due in 2030, the overdue
    // one in 2025.
    const QString credencial = user(9301, QStringLiteral("credito"), 1);
    // The user is created with company 1 and needs company 2 as well, since some cases expect
    // figures from beyond the current company.
    grant(9301, 2);
    struct Caso {
        const char *descricao;
        qint64 terceiro;
        bool filiais, empresas, raiz;
        QString esperado;
    };
    // The cases differ by what each flag lets in. Against the root in every company (4 titles to
    // fall due, 5000,00), the single CNPJ loses one title of 700,00 and the overdue 800,00, which
    // belongs to another CNPJ of the root. Company 1 alone loses two titles worth 3200,00 but
    // keeps the overdue one. The first and last cases start from different third parties, 9583 and
    // 9581, and expect the same reply.
    const Caso casos[] = {
        {"the root in every company", 9583, false, true, true,
         posicao("01/03/2025", "01/12/2026|1000,00", "01/07/2026|2500,00", "02", "2030", "2500,00", "4|5000,00|0,00|0,00",
                 "1|800,00|24,00|16,00", "5|4740,00|22,00|38,00", "1|300,00")},
        {"the same CNPJ only, company 2's copy with it", 9581, false, true, false,
         posicao("01/02/2026", "01/12/2026|300,00", "01/07/2026|2500,00", "02", "2030", "2500,00", "3|4300,00|0,00|0,00",
                 "0|0,00|0,00|0,00", "4|4100,00|22,00|38,00", "1|300,00")},
        {"the current company alone", 9581, false, false, true,
         posicao("01/03/2025", "01/12/2026|300,00", "01/02/2026|2000,00", "03", "2026", "2000,00", "2|1800,00|0,00|0,00",
                 "1|800,00|24,00|16,00", "4|3540,00|10,00|38,00", "1|300,00")},
        {"the current company's group", 9581, true, false, true,
         posicao("01/03/2025", "01/12/2026|1000,00", "01/07/2026|2500,00", "02", "2030", "2500,00", "4|5000,00|0,00|0,00",
                 "1|800,00|24,00|16,00", "5|4740,00|22,00|38,00", "1|300,00")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        // Compared as std::string, which gtest prints as readable text when these long replies
        // differ.
        EXPECT_EQ(command(credencial, QStringLiteral("SFI"), pedido(c.terceiro, c.filiais, c.empresas, c.raiz)).toStdString(), c.esperado.toStdString());
    }
}

TEST_P(PosicaoFinanceiraTest, AThirdPartyWithoutTitles_AndAnUnknownOne)
{
    const QString credencial = user(9302, QStringLiteral("credito"), 1);
    // The new third party has a CNPJ but no title, movement or credit notice.
    db().execute(QStringLiteral("INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa)"
                                " VALUES (9590, 1, 'Novo', '99888777000166', 'J')"));
    // Having no titles is not an error: the groups all stay in the reply, with empty dates, zero
    // counts and 0,00.
    EXPECT_EQ(command(credencial, QStringLiteral("SFI"), pedido(9590, false, true, true)),
              posicao("", "|0,00", "|0,00", "", "", "0,00", "0|0,00|0,00|0,00", "0|0,00|0,00|0,00", "0|0,00|0,00|0,00", "0|0,00"));
    // 9599 is not inserted here. The refusal comes inside the normal root element as
    // mensagem_rejeicao, with none of the groups.
    EXPECT_EQ(command(credencial, QStringLiteral("SFI"), pedido(9599, false, true, true)),
              QStringLiteral("<retornar_informacoes_financeiras_terceiro><mensagem_rejeicao>Terceiro 9599 não encontrado.</mensagem_rejeicao>"
                             "</retornar_informacoes_financeiras_terceiro>"));
}

TEST_P(PosicaoFinanceiraTest, FortnightsOfTheLastTwelveMonths_ByTheSettlingMovement)
{
    const QString credencial = user(9303, QStringLiteral("credito"), 1);
    // The day is asked of the database under test, and the months are counted from it so the
    // window holds whenever the test runs. Starting from the 1st keeps addMonths() from shortening
    // a date at a month's end. On 2026-08-15, m2 is 2026-06-01, m7 is 2026-01-01 and m13 is
    // 2025-07-01.
    const QDate hoje = databaseNow(db()).date();
    // Two months back: the 10th (first fortnight) and the 20th (second); seven months back, the
    // 3rd; thirteen months back is out of the window.
    const QDate m2 = QDate(hoje.year(), hoje.month(), 1).addMonths(-2), m7 = m2.addMonths(-5), m13 = m2.addMonths(-11);
    // One settled title with its payment: tipo and status go to the movement, and valor serves
    // both as the title's value and as the amount paid.
    struct Pago {
        qint64 titulo;
        QDate vencimento, pagamento;
        const char *valor;
        int tipo, status;
    };
    // The first four rows count and the last three each break one condition. addDays(9) from the
    // 1st is the 10th, so 9601, due on the 5th, is 5 days late. If 9606, 8 days late, slipped in,
    // the first fortnight would show 3 titles and 1349,50 instead of 2 and 350,50.
    const Pago pagos[] = {
        {9601, m2.addDays(4), m2.addDays(9), "100.00", 4, 2},      // 5 days late
        {9602, m2.addDays(5), m2.addDays(9), "250.50", 6, 2},      // 4 days late
        {9603, m2.addDays(15), m2.addDays(19), "300.00", 7, 2},    // 4 days late, second fortnight
        {9604, m7.addDays(2), m7.addDays(2), "80.00", 4, 2},       // on the due date
        {9605, m13.addDays(1), m13.addDays(4), "999.00", 4, 2},    // too old
        {9606, m2.addDays(1), m2.addDays(9), "999.00", 4, 1},      // an open movement
        {9607, m2.addDays(1), m2.addDays(9), "999.00", 1, 2},      // not a settling type
    };
    db().execute(QStringLiteral("INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa)"
                                " VALUES (9591, 1, 'Quinzenas', '55444333000122', 'J')"));
    const auto dia = [](const QDate &d) { return dateTimeValue(d.startOfDay()); };
    // Each payment is a chain of four rows: the title, a movement, its single item, and the link
    // from item to title with the amount. A row is inserted after those it names. The movement
    // reuses the title's number as its own, so no two payments share a movement.
    for (const Pago &p : pagos) {
        // The title is stored as fully paid, with a zero balance, and issued 30 days before it
        // falls due.
        db().execute(QStringLiteral("INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo,"
                                    " FI_Parcela_Titulo, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo)"
                                    " VALUES (?, 1, 1, 9591, ?, '01', ?, ?, 3, ?, 0)"),
                     {Value(p.titulo), Value(QString::number(p.titulo)), dia(p.vencimento.addDays(-30)), dia(p.vencimento), Value(QString::fromLatin1(p.valor))});
        // This date is the day of payment, from which the delay and the fortnight are expected;
        // the title row holds only the due date.
        db().execute(QStringLiteral("INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, Data_do_Movimento)"
                                    " VALUES (?, 1, ?, ?, ?)"),
                     {Value(p.titulo), Value(qint64(p.tipo)), Value(qint64(p.status)), dia(p.pagamento)});
        db().execute(QStringLiteral("INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta)"
                                    " VALUES (?, 1, 4, 1, 2)"),
                     {Value(p.titulo)});
        // The same number is bound twice, first as the movement's ID and then as the title's.
        db().execute(QStringLiteral("INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago)"
                                    " VALUES (?, 1, ?, ?)"),
                     {Value(p.titulo), Value(p.titulo), Value(QString::fromLatin1(p.valor))});
    }
    // The expected element of one fortnight: the month as yyyy/MM, then 1 or 2 for the half. The
    // average and the total are given as text with a decimal comma. The arg() calls must stay in
    // the order of the markers.
    const auto quinzena = [](const QDate &mes, int q, const char *media, int quantidade, const char *total) {
        return QStringLiteral("<ano_mes_quinzena><ano_mes>%1</ano_mes><quinzena>%2</quinzena><media_de_dias_em_atraso>%3"
                              "</media_de_dias_em_atraso><quantidade_de_titulos>%4</quantidade_de_titulos><total_de_titulos>%5"
                              "</total_de_titulos></ano_mes_quinzena>")
            .arg(mes.toString(QStringLiteral("yyyy/MM")))
            .arg(q)
            .arg(QLatin1String(media))
            .arg(quantidade)
            .arg(QLatin1String(total));
    };
    // Fortnights come oldest first, and those without payments are absent. 9601 and 9602 give (5 +
    // 4) / 2 = 4,50 days and 100,00 + 250,50 = 350,50. 9604, paid on its due date, still counts as
    // one title with a delay of 0,00. With the twelve-month flag on, the other groups are not in
    // the reply.
    EXPECT_EQ(command(credencial, QStringLiteral("SFI"), pedido(9591, false, true, true, true)),
              QStringLiteral("<retornar_informacoes_financeiras_terceiro><posicao_pagamento_ultimos_12_meses_contas_a_receber>")
                  + quinzena(m7, 1, "0,00", 1, "80,00") + quinzena(m2, 1, "4,50", 2, "350,50") + quinzena(m2, 2, "4,00", 1, "300,00")
                  + QStringLiteral("</posicao_pagamento_ultimos_12_meses_contas_a_receber></retornar_informacoes_financeiras_terceiro>"));
    // No fortnight: the list is there, empty.
    db().execute(QStringLiteral("INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa)"
                                " VALUES (9592, 1, 'Sem Pagamentos', '55444333000203', 'J')"));
    // 9592 shares the CNPJ root 55444333 with 9591, so the request goes without the root flag;
    // with it, the payments above would belong to this position too.
    EXPECT_EQ(command(credencial, QStringLiteral("SFI"), pedido(9592, false, true, false, true)),
              QStringLiteral("<retornar_informacoes_financeiras_terceiro><posicao_pagamento_ultimos_12_meses_contas_a_receber/>"
                             "</retornar_informacoes_financeiras_terceiro>"));
}

TEST_P(PosicaoFinanceiraTest, CollectionSettingsOfASavedThirdPartyNeedBehaviour164)
{
    // Both users hold the same screen permission, and only 9305 is given the behaviour below, so a
    // different answer to the same change comes from the behaviour alone.
    const QString cadastro = user(9304, QStringLiteral("cadastro"), 1, {QStringLiteral("PG_Cadastro_Terceiros")});
    const QString cobranca = user(9305, QStringLiteral("cobranca"), 1, {QStringLiteral("PG_Cadastro_Terceiros")});
    db().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                " VALUES (1, 9305, ?, 'S')"),
                 {Value(qint64(domain::Comportamento::Cobranca_do_Terceiro))});
    // Builds an update of third party 9581 that carries only its key as the original and a single
    // new value, so each call tests one column by itself.
    const auto alteracao = [](const char *coluna, const Value &valor) {
        DeltaRow linha;
        linha.action = DeltaAction::Update;
        linha.original = {{QStringLiteral("ID_Terceiro"), Value(9581)}};
        linha.values = {{QString::fromLatin1(coluna), valor}};
        return linha;
    };
    const QString recusa = QStringLiteral("Você não tem permissão para alterar as condições de cobrança do terceiro!");
    // apply() gives back the refusal's text, or an empty string when the change is accepted.
    EXPECT_EQ(apply(cadastro, QStringLiteral("PG_Terceiro"), alteracao("Titulos_Permanecem_em_Carteira", Value(QStringLiteral("S")))), recusa);
    EXPECT_EQ(apply(cadastro, QStringLiteral("PG_Terceiro"), alteracao("Percentual_Juros_para_Atraso", Value(QStringLiteral("4.00")))), recusa);
    // The same user may save a column outside the collection settings, so the refusal depends on
    // the column changed and not on the table.
    EXPECT_EQ(apply(cadastro, QStringLiteral("PG_Terceiro"), alteracao("Observacao_de_Credito", Value(QStringLiteral("Revisado")))), QString());
    // The stored row confirms the answers: the refused column still holds N, and the accepted one
    // has its new text.
    EXPECT_EQ(rows(QStringLiteral("SELECT Titulos_Permanecem_em_Carteira, Observacao_de_Credito FROM PG_Terceiro WHERE ID_Terceiro = 9581")),
              QStringList{QStringLiteral("N|Revisado")});
    // The change refused to the first user is accepted from the one with the behaviour, and the
    // query after it finds S stored.
    EXPECT_EQ(apply(cobranca, QStringLiteral("PG_Terceiro"), alteracao("Titulos_Permanecem_em_Carteira", Value(QStringLiteral("S")))), QString());
    EXPECT_EQ(rows(QStringLiteral("SELECT Titulos_Permanecem_em_Carteira FROM PG_Terceiro WHERE ID_Terceiro = 9581")), QStringList{QStringLiteral("S")});
}

// TEST_P bodies run only through an instantiation. This one runs each test on SQLite and on
// PostgreSQL with the same expected texts, so the replies may not vary with the backend.
INSTANTIATE_TEST_SUITE_P(Backends, PosicaoFinanceiraTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

} // namespace
