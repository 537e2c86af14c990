/*
 * Prints a fiscal book from a select: it fetches the rows, fills the heading from the first one,
 * lays out the pages and shows them in a modal preview. Imprimir_Livro_Fiscal drives these steps,
 * and their order matters because the heading needs fetched rows and the layout needs the starting
 * sheet number. The band builders bind texts to members of the listing instead of copying them.
 * The free functions check the filter, build its SQL condition and format values.
 */
#include "client/tax/Listagem_Livro_Fiscal.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"

#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Dialogs.h"

using namespace vx::report;

// Validity comes first, so the year lookup only sees real dates. The years looked up are those of
// the two ends of the period.
bool Verificar_Filtro_Livro_Fiscal(bool Tipo_Escolhido, const QDate &Inicial, const QDate &Final, const QString &Pagina_Inicial)
{
    if (!Tipo_Escolhido || !Inicial.isValid() || !Final.isValid() || Pagina_Inicial.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Todos os campos devem ser preenchidos!"));
        return false;
    }
    if (!Verificar_Ano_Contabil_Disponivel(Inicial.year()) || !Verificar_Ano_Contabil_Disponivel(Final.year())) {
        vx::information(QStringLiteral("Ano da Contabilidade não disponível"));
        return false;
    }
    return true;
}

// The starting date alone decides: a period from 31/12/2006 into 2007 gives false, one starting on
// 01/01/2007 gives true.
bool Converter_NFs_Inativas(const QDate &Inicial) { return Inicial.year() > 2006; }

// The condition has no "where" and expects the select to call the table A. The company is the one
// current in frmMain at the time of the call. An empty document type adds no term, so documents of
// every type pass.
QString Filtro_Livro_Fiscal(const QDate &Inicial, const QDate &Final, const QString &Tipo_de_Documento)
{
    QString s = QStringLiteral(" A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                + QStringLiteral(" and A.Data_de_Entrada_ou_Saida >= ") + vx::sqlDate(Inicial)
                + QStringLiteral(" and A.Data_de_Entrada_ou_Saida <= ") + vx::sqlPeriodEnd(Final);
    if (!Tipo_de_Documento.isEmpty())
        s += QStringLiteral(" and A.Tipo_de_Documento = ") + vx::sqlText(Tipo_de_Documento);
    return s;
}

QString Texto_Folha_Livro_Fiscal(int Numero)
{
    return QStringLiteral("FOLHA        :") + Preencher_Zeros_Esquerda(QString::number(Numero), 5);
}

// Cuts by position and so expects 14 characters without punctuation: "11222333444455" becomes
// "11.222.333/4444-55". An empty text still gets its separators and gives "../-".
QString Mascarar_CNPJ(const QString &CNPJ)
{
    return CNPJ.mid(0, 2) + QLatin1Char('.') + CNPJ.mid(2, 3) + QLatin1Char('.') + CNPJ.mid(5, 3) + QLatin1Char('/') + CNPJ.mid(8, 4)
           + QLatin1Char('-') + CNPJ.mid(12, 2);
}

QString Formatar_Valor_Livro(const vx::Decimal &Valor) { return vx::formatFloat(QStringLiteral("#,###,###,##0.00"), Valor); }

bool Listagem_Livro_Fiscal::Fora_dos_Totais(int Status) const
{
    // All three conditions must hold: a row with Status 2 still counts in the totals outside
    // Modo_Estendido or when Converter_NFs_Inativas_para_901 is set.
    return Modo_Estendido && Status == 2 && !Converter_NFs_Inativas_para_901;
}

Listagem_Livro_Fiscal::Listagem_Livro_Fiscal(QWidget *owner) : owner_(owner), rows_(cdsLF_Registro_Entrada_Saida)
{
    qrptLivro.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(8, 8, 8, 8));
    // The report receives the address of rows_, which in turn is built on the dataset member, so
    // the listing must stay in place while the report is used.
    qrptLivro.setSource(&rows_);
}

bool Listagem_Livro_Fiscal::Abrir()
{
    {
        // The inner block ends the waiting message before the result is returned, so it is gone
        // when the caller shows its own message or the preview.
        Mensagem_Aguarde aguarde;
        cdsLF_Registro_Entrada_Saida.close();
        Abrir_Tabela(cdsLF_Registro_Entrada_Saida, QStringLiteral("SLF"), QStringLiteral("dspLF_Mercadoria"), sSQL_Relatorio);
    }
    return !cdsLF_Registro_Entrada_Saida.isEmpty();
}

// Call it only after Abrir returned true, as the company's data come from the first row. Each
// book's select must therefore return Razao_Social_da_Empresa, Inscricao_Estadual_Empresa and
// CNPJ_Empresa beside its own columns. A page text of "00007" sets Numero_da_Folha to 7.
void Listagem_Livro_Fiscal::Preencher_Cabecalho(const QString &Titulo, const QDate &Inicial, const QDate &Final, const QString &Pagina_Inicial)
{
    vx::ClientDataSet &ds = cdsLF_Registro_Entrada_Saida;
    ds.first();
    titulo_ = Titulo;
    firma_ = QStringLiteral("EMPRESA    : ") + ds.fieldByName(QStringLiteral("Razao_Social_da_Empresa"))->asString();
    inscricao_ = QStringLiteral("INSCR. EST.: ") + ds.fieldByName(QStringLiteral("Inscricao_Estadual_Empresa"))->asString();
    cnpj_ = QStringLiteral("C.N.P.J                                  : ")
            + Mascarar_CNPJ(ds.fieldByName(QStringLiteral("CNPJ_Empresa"))->asString());
    periodo_ = QStringLiteral("MÊS OU PERÍODO / ANO : ") + vx::dateToStr(Inicial) + QStringLiteral(" A ") + vx::dateToStr(Final);
    Numero_da_Folha = static_cast<int>(vx::strToInt(Pagina_Inicial));
}

PageModel Listagem_Livro_Fiscal::Preparar()
{
    // The printed pages, from the preview too, count from the starting page.
    qrptLivro.setFirstPageNumber(Numero_da_Folha);
    // The number has to be set before this call, because the sheet text is made from the page
    // number: starting at 7, the first page reads 00007 and the next 00008.
    return qrptLivro.layout();
}

void Listagem_Livro_Fiscal::Visualizar()
{
    ReportPreview janela(Preparar(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}

void Listagem_Livro_Fiscal::Montar_Cabecalho(Band &Banda, double Largura)
{
    // Captures the member's address and reads the text when the expression is evaluated, so the
    // band may be built before Preencher_Cabecalho fills the texts.
    const auto texto = [](const QString *t) { return [t](const ReportContext &) { return QVariant(*t); }; };
    Banda.addText(QStringLiteral("qrlRegistros_Entradas_Saidas"), {0, 1, Largura, 6})
        .setBold(true)
        .setFontSize(11)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter)
        .setExpression(texto(&titulo_));
    Banda.addText(QStringLiteral("qrlFirma"), {2, 8, Largura - 4, 4}).setExpression(texto(&firma_));
    Banda.addText(QStringLiteral("qrlInscricao_Estadual"), {2, 12, Largura - 4, 4}).setExpression(texto(&inscricao_));
    Banda.addText(QStringLiteral("qrlCNPJ"), {2, 16, Largura - 4, 4}).setExpression(texto(&cnpj_));
    Banda.addText(QStringLiteral("qrlFolha"), {2, 20, 50, 4}).setExpression([](const ReportContext &c) {
        return QVariant(Texto_Folha_Livro_Fiscal(c.pageNumber()));
    });
    // Shares its line with the sheet number, which ends at 52. Starting at 60 with a width of
    // Largura - 62 leaves 2 free at the right: for a Largura of 281 it ends at 279.
    Banda.addText(QStringLiteral("qrlMes_ou_Periodo_Ano"), {60, 20, Largura - 62, 4}).setExpression(texto(&periodo_));
}

// Whatever must appear at the end of the book needs another band, since this one is left off the
// last page.
void Listagem_Livro_Fiscal::Montar_Rodape(Band &Rodape) { Rodape.setPrintOnLastPage(false); }

bool Imprimir_Livro_Fiscal(Listagem_Livro_Fiscal &Livro, const QString &Sentenca, const QString &Titulo, const QDate &Inicial,
                           const QDate &Final, const QString &Pagina_Inicial)
{
    Livro.sSQL_Relatorio = Sentenca;
    // Stops before the heading is filled, which would have no row to read.
    if (!Livro.Abrir()) {
        vx::information(QStringLiteral("Não Existem Informações a Serem Impressas com os Parâmetros Atuais"));
        return false;
    }
    Livro.Preencher_Cabecalho(Titulo, Inicial, Final, Pagina_Inicial);
    Livro.Visualizar();
    // True means the preview was shown and closed, not that anything was sent to a printer.
    return true;
}
