// The assessment report's page: the heading (page number padded to four digits, the period),
// every line's amount under "Somas", an item section's total on its last item only, a section
// without items printing its caption alone, and line 011 summed from its parts.

#include "client/shell/tests/RegistroTeste.h"
#include "client/tax/UrptLF_Apuracao.h"

#include "platform/report/PageModel.h"

using namespace vx::test;

namespace {

// ICMS assessment 12 of March 2016 of company 1: entries 100,00 and FCP credits 5,00; other
// credits 10,00 and 5,50, one debit reversal of 2,00, no other debits.
const QString kApuracao = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, CNPJ_Empresa, Inscricao_Estadual_Empresa) VALUES
  (1, 'Vandrelux Aços Planos Ltda', 'Matriz', '12345678000195', '110042490114');
INSERT INTO LF_Tipo_Apuracao (ID_Tipo_Apuracao, Descricao_Tipo_Apuracao) VALUES (1, 'ICMS');
INSERT INTO LF_Apuracao (ID_LF_Apuracao, ID_Empresa, ID_Tipo_Apuracao, Ano, Mes, Saidas_no_Periodo, Total_Debitos_FCP,
  Total_de_Saidas_no_Periodo, Entradas_no_Periodo, Total_Creditos_FCP, Saldo_Credor_Periodo_Anterior, Total_de_Entradas_no_Periodo,
  Saldo_Devedor, Imposto_a_Recolher, Saldo_Credor) VALUES
  (12, 1, 1, 2016, 3, 1000.00, 0, 1000.00, 100.00, 5.00, 20.00, 142.50, 857.50, 857.50, 0);
INSERT INTO LF_Apuracao_Item (ID_LF_Apuracao, ID_LF_Apuracao_Item, ID_Tipo_Apuracao_Item, Descricao_Apuracao_Item, Valor_Apuracao_Item) VALUES
  (12, 1, 3, 'Crédito do frete', 10.00), (12, 2, 3, 'Crédito da energia', 5.50), (12, 3, 4, 'Estorno da devolução', 2.00);
)");

// Each test lays out the report and inspects the page model, comparing the printed texts by the
// names of their labels.
class Relatorio_Apuracao : public RegistroTeste {
protected:
    Relatorio_Apuracao() : RegistroTeste(kApuracao) { session.server.grant({"Registros_de_Apuracao"}); }

    // Builds a new report for each call; folha is the number to print, passed as text. The model
    // is returned by value, so it stays usable after the report is destroyed here.
    vx::report::PageModel pagina(const QString &folha)
    {
        TrptLF_Apuracao rpt(&session.main());
        // The query picks assessment 12. It and the two printed values are set before Abrir(), and
        // the page is laid out only after that.
        rpt.Sentenca_SQL = QStringLiteral("Select * From LF_Apuracao Where ID_LF_Apuracao = 12");
        rpt.Folha_a_Ser_Impressa = folha;
        rpt.Nome_Estado_a_Ser_Impresso = QStringLiteral("São Paulo");
        rpt.Abrir();
        return rpt.Montar()->layout();
    }

    // Each body line's text and what prints beside it in "Somas" and "Coluna Auxiliar".
    static QStringList corpo(const vx::report::PageModel &m)
    {
        QStringList t;
        // Only the first page is read, which holds the whole body for this fixture.
        const auto &p = m.pages().at(0);
        // Finds the text of the named label on the same printed line, that is, with the same top
        // edge within 0.01. An empty result means that nothing prints there, which is how a
        // missing amount differs from "0,00".
        const auto ao_lado = [&](const char *nome, double topo) {
            for (const auto *i : p.find(QString::fromLatin1(nome)))
                if (qAbs(i->rect.top() - topo) < 0.01)
                    return i->text;
            return QString();
        };
        // Gives one string per line in the form description|auxiliary|sum: an item's own amount
        // stands in the middle and a section's total at the end, as in "Crédito da
        // energia|5,50|15,50".
        for (const auto *d : p.find(QStringLiteral("qrlDescricao")))
            t << d->text.trimmed() + QLatin1Char('|') + ao_lado("qrlAuxiliar", d->rect.top()) + QLatin1Char('|')
                    + ao_lado("qrlSomas", d->rect.top());
        return t;
    }
};

} // namespace

TEST_F(Relatorio_Apuracao, Heading_ThePageNumberPaddedToFour_ThePeriod_TheCompany)
{
    // The number 7 becomes 0007; the five digits of 12345, tried below with a second report, are
    // neither cut nor padded.
    const auto m = pagina(QStringLiteral("7"));
    ASSERT_EQ(m.pages().size(), 1u);
    const auto &p = m.pages().at(0);
    EXPECT_EQ(p.text("qrlFolha"), "Folha : 0007");
    // The stored month 3 is printed with two digits.
    EXPECT_EQ(p.text("qrlPeriodo"), "Mês ou Período/Ano : 03/2016");
    EXPECT_EQ(p.text("qrlEmpresa"), "Empresa: Vandrelux Aços Planos Ltda");
    EXPECT_EQ(p.text("qrlTipo_Apuracao"), "ICMS");
    EXPECT_EQ(p.text("qrlCNPJ"), "CNPJ: 12345678000195");
    EXPECT_EQ(p.text("qrlInscricao"), "Inscr. Est.  110042490114");
    EXPECT_EQ(p.text("qrlEstado"), "Estado : São Paulo");
    EXPECT_EQ(pagina(QStringLiteral("12345")).pages().at(0).text("qrlFolha"), "Folha : 12345");
    EXPECT_EQ(p.size, QSizeF(210, 297)) << "A4 portrait";
}

TEST_F(Relatorio_Apuracao, Body_EachLineInOrder_ItemTotalsOnTheLastItem_EmptySectionsCaptionOnly)
{
    EXPECT_EQ(corpo(pagina(QStringLiteral("1"))),
              (QStringList{"Débito do Imposto||",
                           "001 - Por Saídas com Débito do Imposto||1.000,00",
                           "002 - Débitos Fundo de Combate à Pobreza||0,00",
                           "003 - Outros Débitos||",
                           "004 - Estornos de Créditos||",
                           "005 - Débitos Especiais||",
                           "006 - Total||1.000,00",
                           "Crédito do Imposto||",
                           "007 - Por Entradas/Aquis. com Crédito do Imposto||100,00",
                           "008 - Créditos Fundo de Combate à Pobreza||5,00",
                           "009 - Outros Créditos||",
                           "Crédito do frete|10,00|",
                           "Crédito da energia|5,50|15,50",
                           "010 - Estorno de Débito||",
                           "Estorno da devolução|2,00|2,00",
                           "011 - SubTotal||122,50",
                           "012 - Saldo Credor Período Anterior||20,00",
                           "013 - Total||142,50",
                           "Apuração de Saldos||",
                           "014 - Saldo Devedor (Débito - Crédito)||857,50",
                           "015 - Deduções||",
                           "016 - Imposto à Recolher||857,50",
                           "017 - Saldo Credor (Crédito - Débito) Transportar p/ o Período seguinte||0,00"}));
}
