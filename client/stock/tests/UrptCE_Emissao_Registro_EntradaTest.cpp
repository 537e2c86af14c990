// The receipt record of a supplier invoice: which lots and what total it selects, the header
// texts, the lot lines with their blank gross-weight columns and the page furniture.

#include "client/shell/UfrmMain.h"
#include "client/stock/UrptCE_Emissao_Registro_Entrada.h"

#include "platform/report/PageModel.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Invoice 1234/1 of supplier 7 of 05/01/2016: lots 1 (owner 100) and 2 (owner 101) count;
// lot 3 is the same invoice a day later, lot 4 another supplier's, lot 5 another company's.
// Invoice 1234 without series (lot 6) and invoice 1234567/1 (lot 7).
const QString kFixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (7, 1, ' Usina Sul '), (8, 1, 'Outra Usina'),
  (100, 1, 'Vandrelux'), (101, 1, 'Cliente Dono');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário de Teste', 'teste');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Numero_Lote_Fornecedor, Volume_da_Usina_Mat_Terceiros, Quantidade_Lote,
                     ID_Fornecedor, Proprietario_Lote, Serie_NF_Recebimento, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento) VALUES
  (1, 'A', 1, 'BOBINA SAE 1008', 'U-1', 'V-77', 10000.5, 7, 100, '1', 1234, '2016-01-05 00:00:00'),
  (1, 'A', 2, 'CHAPA FINA', 'U-2', NULL, 2345.178, 7, 101, '1', 1234, '2016-01-05 00:00:00'),
  (1, 'A', 3, 'DIA SEGUINTE', NULL, NULL, 1, 7, 100, '1', 1234, '2016-01-06 00:00:00'),
  (1, 'A', 4, 'OUTRO FORNECEDOR', NULL, NULL, 1, 8, 100, '1', 1234, '2016-01-05 00:00:00'),
  (2, 'A', 5, 'OUTRA EMPRESA', NULL, NULL, 1, 7, 100, '1', 1234, '2016-01-05 00:00:00'),
  (1, 'A', 6, 'SEM SERIE', NULL, NULL, 4, 7, 100, NULL, 1234, '2016-01-05 00:00:00'),
  (1, 'A', 7, 'NUMERO LONGO', NULL, NULL, 5, 7, 100, '1', 1234567, '2016-01-05 00:00:00');
)");

// Lays the report out directly from the seeded lots, with a fixed clock so that the printed date
// and time can be compared.
class RegistroEntrada : public ::testing::Test {
protected:
    RegistroEntrada() : session(kFixture)
    {
        session.server.grant({"CE"});
        // The report header takes the company name from the main window, so it is set before any
        // layout.
        frmMain->Nome_Empresa_Atual = QStringLiteral("Vandrelux Aços Planos Ltda");
    }

    // The record of the invoice, laid out.
    vx::report::PageModel registro(const QString &serie, const QString &numero, bool serieVaziaExigida = true)
    {
        // Each call starts from a new report, so nothing carries over from an earlier invoice. It
        // is kept as a member because the tests read its total and its records after the layout.
        rpt = std::make_unique<TrptCE_Emissao_Registro_Entrada>();
        // Company, supplier and date are fixed to those of lots 1 and 2. With the last argument
        // true, an empty series selects only lots that have no series; with false, an empty series
        // sets no condition.
        rpt->Selecionar_Nota_Fiscal(1, 7, QDate(2016, 1, 5), serie, numero, serieVaziaExigida);
        return rpt->qrptCE_Emissao_Registro_Entrada.layout();
    }

    // Declared before the session, so the fixed time already applies while the session is built.
    FixedClock clock{QDateTime(QDate(2016, 1, 10), QTime(9, 30, 15))};
    ClientSession session;
    std::unique_ptr<TrptCE_Emissao_Registro_Entrada> rpt;
};

} // namespace

// Follows invoice 1/1234 through selection, header, lot lines and footer. The lots of another day,
// supplier, company or series must count neither in the total nor in the lines.
TEST_F(RegistroEntrada, TotalDeTodosOsLotesDaNota_CabecalhoLinhasERodape)
{
    const vx::report::PageModel modelo = registro("1", "1234");
    // 10000.5 + 2345.178, compared as text so that a rounding error would show.
    EXPECT_EQ(rpt->Peso_Total.toString(), "12345.678");
    EXPECT_EQ(rpt->cdsCE_Emissao_Registro_Entrada.recordCount(), 2);
    ASSERT_EQ(modelo.pageCount(), 1);
    EXPECT_EQ(modelo.title(), "Emissão de Registros de Entrada");
    const vx::report::Page &p = modelo.page(0);
    EXPECT_EQ(p.text("qrlEmpresa"), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(p.text("qrlTitulo"), "Registros de Entrada");
    // The two lots have different owners, 100 and 101; the header names the owner of the first.
    EXPECT_EQ(p.text("qrlProprietario_Lote"), "Proprietário Lote: Vandrelux");
    // The name is stored with blanks around it and printed without them.
    EXPECT_EQ(p.text("qrlFornecedor_Lote"), "Fornecedor: Usina Sul");
    EXPECT_EQ(p.text("qrlData_Emissao"), "Data Emissão: 05/01/2016");
    EXPECT_EQ(p.text("qrlNota_Fiscal"), "Nota Fiscal: 1-001234");
    EXPECT_EQ(p.text("qrlPEso_Total_Liquido"), "Peso Total Líquido: 12.345,678");

    QStringList titulos;
    for (int i = 1; i <= 7; ++i)
        titulos << p.text(QStringLiteral("qrlTitulo_%1").arg(i));
    EXPECT_EQ(titulos, QStringList({"Lote", "Descrição", "Lote Fornecedor", "Vol. Usina", "Peso Liq. NF", "Bruto Etq.", "Bruto Real"}));
    EXPECT_EQ(p.texts("qrdbNumero_Lote"), QStringList({"A000001", "A000002"}));
    EXPECT_EQ(p.texts("qrdbDescricao_Lote"), QStringList({"BOBINA SAE 1008", "CHAPA FINA"}));
    EXPECT_EQ(p.texts("qrdbNumero_Lote_Fornecedor"), QStringList({"U-1", "U-2"}));
    // A NULL volume prints as an empty text and keeps its place in the list.
    EXPECT_EQ(p.texts("qrdbVolume_da_Usina_Mat_Terceiros"), QStringList({"V-77", ""}));
    EXPECT_EQ(p.texts("qrdbQuantidade_Lote"), QStringList({"10.000,500", "2.345,178"}));

    // Each lot line is twice a text line high, boxed, with nothing in the two gross-weight columns.
    const auto bordas = p.find("qrsDetalheBorda");
    ASSERT_EQ(bordas.size(), 2u);
    const vx::report::PageItem *brutoEtq = p.item("qrlTitulo_6");
    // Stops here if the heading is missing, because the loop below reads its position through the
    // pointer.
    ASSERT_TRUE(brutoEtq);
    for (const vx::report::PageItem *borda : bordas) {
        EXPECT_DOUBLE_EQ(borda->rect.height(), 10);
        for (const vx::report::PageItem &item : p.items) {
            // Only texts that overlap a lot's box are looked at. Each must begin left of the sixth
            // heading, with a margin of 1, so any text in the sixth or seventh column fails the
            // check.
            if (item.kind == vx::report::PageItem::Kind::Text && item.rect.intersects(borda->rect)) {
                EXPECT_LT(item.rect.left(), brutoEtq->rect.left() - 1) << item.name().toStdString();
            }
        }
    }

    EXPECT_EQ(p.text("qrlLista_Verificacao"), "Lista de Verificação Visual");
    EXPECT_EQ(p.text("qrlLegenda_CANC"), "CANC - Cancelada");
    EXPECT_EQ(p.texts("qrlNome_Data_Digitado") + p.texts("qrlNome_Data_Processo"), QStringList({"Nome e Data", "Nome e Data"}));
    // The time of the fixed clock, not of the machine.
    EXPECT_EQ(p.text("qrsData_Hora"), "10/01/2016 09:30:15");
    EXPECT_EQ(p.text("qrlResponsavel_Impressao"), "Responsável Impressão: Usuário de Teste");
    EXPECT_EQ(p.text("qrsPagina"), "1");
}

// The number is filled with zeros to six digits and never shortened: 1234 becomes 001234, while
// 1234567 stays whole. Without a series the hyphen goes too.
TEST_F(RegistroEntrada, NotaFiscal_SemSerieZerosASeisDigitos_NumeroLongoInteiro)
{
    struct Caso {
        QString serie, numero, nota, total;
        QStringList lotes;
    };
    // The empty series finds lot 6 alone, although lots 1 and 2 share its number. The blanks
    // around " 1 " must be removed both for the search and for the printed text.
    const std::vector<Caso> casos = {
        {"", "1234", "Nota Fiscal: 001234", "Peso Total Líquido: 4,000", {"A000006"}},
        {" 1 ", "1234567", "Nota Fiscal: 1-1234567", "Peso Total Líquido: 5,000", {"A000007"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nota.toStdString());
        const vx::report::PageModel modelo = registro(caso.serie, caso.numero);
        ASSERT_EQ(modelo.pageCount(), 1);
        EXPECT_EQ(modelo.page(0).text("qrlNota_Fiscal"), caso.nota);
        EXPECT_EQ(modelo.page(0).text("qrlPEso_Total_Liquido"), caso.total);
        EXPECT_EQ(modelo.page(0).texts("qrdbNumero_Lote"), caso.lotes);
    }
    // The goods receipt's way: no series condition at all.
    registro("", "1234", false);
    // Lots 1, 2 and 6 now all match, so the total is 12345.678 + 4 = 12349.678.
    EXPECT_EQ(rpt->cdsCE_Emissao_Registro_Entrada.recordCount(), 3);
    EXPECT_EQ(rpt->Peso_Total.toString(), "12349.678");
}

// No lot has series 9, so the selection is empty and the total is a plain 0. Visualizar() must
// then show the message and return false.
TEST_F(RegistroEntrada, SemLotes_AvisaSemVisualizar)
{
    Messages messages;
    registro("9", "1234");
    EXPECT_EQ(rpt->cdsCE_Emissao_Registro_Entrada.recordCount(), 0);
    EXPECT_EQ(rpt->Peso_Total.toString(), "0");
    // Queued before the call, as the message appears while Visualizar() runs.
    messages.expect(Information, "Não existem informações a serem impressas com os parâmetros informados");
    EXPECT_FALSE(rpt->Visualizar());
    messages.verify();
}

// Enough lots to overflow one page: the header and the page number return on each page, the column
// headings stay on the first, and the legend is on the last.
TEST_F(RegistroEntrada, VariasPaginas_CabecalhoERodapeEmTodas_TitulosSoNaPrimeira)
{
    QString lotes = QStringLiteral("INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Quantidade_Lote, ID_Fornecedor, "
                                   "Proprietario_Lote, Serie_NF_Recebimento, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento) VALUES ");
    for (int i = 0; i < 30; ++i)
        lotes += QStringLiteral("%1(1, 'B', %2, 'LOTE', 1, 7, 100, '2', 55, '2016-01-05 00:00:00')").arg(i ? ", " : "").arg(i + 1);
    session.server.exec(lotes + ';');
    const vx::report::PageModel modelo = registro("2", "55");
    // The checks below read page(1), so a shorter report must stop here.
    ASSERT_GE(modelo.pageCount(), 2);
    for (const vx::report::Page &p : modelo.pages()) {
        EXPECT_EQ(p.text("qrlNota_Fiscal"), "Nota Fiscal: 2-000055");
        EXPECT_EQ(p.text("qrsPagina"), QString::number(p.number));
    }
    EXPECT_EQ(modelo.page(0).text("qrlTitulo_1"), "Lote");
    // An empty text here means that the heading is not on the second page.
    EXPECT_EQ(modelo.page(1).text("qrlTitulo_1"), "");
    EXPECT_EQ(modelo.page(modelo.pageCount() - 1).text("qrlLegenda"), "Legenda - Status");
    int linhas = 0;
    for (const vx::report::Page &p : modelo.pages())
        linhas += int(p.texts("qrdbNumero_Lote").size());
    // Summed over the pages, this shows that no lot line is lost or repeated at a page break.
    EXPECT_EQ(linhas, 30);
}
