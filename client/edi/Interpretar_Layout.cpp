/*
 * Supplies the pieces shared by the EDI prints: texts looked up on the server for a CNPJ, a CFOP
 * or the current user, and the page setup, title, columns, observations and footer of a report.
 * Iniciar_Impressao_EDI sets the page, font and source, and the layout functions add named items
 * to the bands they are given. Nothing is kept between calls; the company and the user come from
 * frmMain, which must exist when the CFOP and user lookups run.
 */
#include "client/edi/Interpretar_Layout.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace {

// Coluna goes into the statement as it stands, so it must be a column name fixed in the code; the
// CNPJ is trimmed and passes through sqlText.
QString Coluna_do_CNPJ(const char *Coluna, const QString &CNPJ_CPF)
{
    // A blank CNPJ gives an empty name without a query.
    if (CNPJ_CPF.trimmed().isEmpty())
        return QString();
    return Select_Generico_Valor_Geral(QStringLiteral("Select ") + QString::fromLatin1(Coluna)
                                       + QStringLiteral(" From PG_Terceiro Where CNPJ_CPF = ") + vx::sqlText(CNPJ_CPF.trimmed()))
        .trimmed();
}

} // namespace

QString Razao_Social_do_CNPJ_EDI(const QString &CNPJ_CPF)
{
    return Coluna_do_CNPJ("Razao_Social", CNPJ_CPF);
}

QString Nome_Fantasia_do_CNPJ_EDI(const QString &CNPJ_CPF)
{
    return Coluna_do_CNPJ("Nome_Fantasia", CNPJ_CPF);
}

QString CFOP_com_Natureza_EDI(const QString &CFOP)
{
    // Positions count from 0 and the first character is dropped: "05101" gives "5" from mid(1, 1)
    // and "101" from mid(2, 3). A code without its leading digit would be cut one place off,
    // "5101" giving "1.01-".
    const QString identificador = CFOP.mid(2, 3);
    const QString natureza = Select_Generico_Valor_Geral(
        QStringLiteral("Select Descricao_Entrada_Saida From PG_Entrada_Saida Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
        + QStringLiteral(" and Tipo_Entrada_Saida = 'E' and Identificador_CFOP = ") + vx::sqlText(identificador));
    return CFOP.mid(1, 1) + QLatin1Char('.') + identificador + QLatin1Char('-') + natureza.trimmed();
}

QString Usuario_da_Impressao_EDI()
{
    return Retornar_Descricao_Entidade(frmMain->Entidade_Atual).trimmed();
}

void Colunas_Impressas_EDI(Band &Banda, double y, double x, double largura, std::initializer_list<Coluna_Impressa_EDI> Colunas)
{
    // x is a copy that moves right by largura per column. With x 0, y 10 and largura 30 the
    // captions start at 0, 30 and 60, each 29 wide to leave a gap, and their values stand at 13.5.
    for (const Coluna_Impressa_EDI &c : Colunas) {
        const QString nome = QString::fromLatin1(c.nome);
        Banda.addText(QStringLiteral("qrl") + nome, {x, y, largura - 1, 3.5}, QString::fromUtf8(c.titulo)).setBold(true);
        TextItem &valor = Banda.addField(QStringLiteral("qrdb") + nome, {x, y + 3.5, largura - 1, 3.5}, QString::fromLatin1(c.campo));
        // An empty formato leaves the field's own display; the pointer is read here, so it must
        // never be null.
        if (*c.formato)
            valor.setDisplayFormat(QString::fromLatin1(c.formato));
        x += largura;
    }
}

void Rodape_Impressao_EDI(Report &Relatorio, const QString &Impressao, const QString &Usuario)
{
    Band &rodape = Relatorio.pageFooter();
    rodape.setHeight(6);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 0.5, 190);
    // The lambda keeps its own copy of the text and reads the clock when the expression is
    // evaluated, not when the footer is laid out.
    rodape.addText(QStringLiteral("qrlImpressao"), {0, 1.5, 60, 4}).setExpression([Impressao](const ReportContext &) {
        return QVariant(Impressao + QLatin1Char(' ') + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now()));
    });
    rodape.addText(QStringLiteral("qrlUsuario"), {62, 1.5, 90, 4}).setExpression([Usuario](const ReportContext &) {
        return QVariant(Usuario + Usuario_da_Impressao_EDI());
    });
    rodape.addText(QStringLiteral("qrlPagina"), {155, 1.5, 35, 4}).setPageNumber(QStringLiteral("Página: %1")).setAlignment(Qt::AlignRight);
}

void Observacoes_Impressas_EDI(Report &Relatorio, RowSource *Observacoes)
{
    SubDetail &observacoes = Relatorio.addSubDetail(QStringLiteral("qrsdObservacoes"), Observacoes);
    Band &titulos = observacoes.header();
    titulos.setHeight(5);
    titulos.addText(QStringLiteral("qrlObservacao_Item"), {0, 1, 14, 3.5}, QStringLiteral("Item")).setBold(true);
    titulos.addText(QStringLiteral("qrlObservacao"), {16, 1, 100, 3.5}, QStringLiteral("Observação")).setBold(true);
    Band &observacao = observacoes.band();
    observacao.setHeight(4);
    observacao.addField(QStringLiteral("qrdbID_Observacao"), {0, 0.25, 14, 3.5}, QStringLiteral("ID_Observacao"));
    observacao.addField(QStringLiteral("qrdbObservacao"), {16, 0.25, 120, 3.5}, QStringLiteral("Observacao"));
}

void Abrir_Linha_EDI(vx::ClientDataSet &Tabela, const QString &Provider, const QString &Sentenca, qint64 Chave, const QString &Condicao)
{
    const QString chave = vx::sqlNumber(Chave);
    // The two-argument arg fills both places in one pass, so a "%1" inside Condicao stays as it
    // is. Without a condition only %1 is filled, so a Sentenca holding %2 needs a Condicao.
    Abrir_Tabela(Tabela, QStringLiteral("Geral"), Provider, Condicao.isEmpty() ? Sentenca.arg(chave) : Sentenca.arg(chave, Condicao));
}

void Iniciar_Impressao_EDI(Report &Relatorio, const QString &Titulo, RowSource *Fonte)
{
    Relatorio.setTitle(Titulo);
    Relatorio.setPageSetup(PageSetup::a4(Orientation::Portrait));
    Relatorio.setDefaultFont(QFont(QStringLiteral("Arial"), 6));
    Relatorio.setSource(Fonte);
}

void Titulo_Impressao_EDI(Band &Banda, const QString &Titulo)
{
    Banda.setHeight(8);
    Banda.addText(QStringLiteral("qrlTitulo"), {0, 0, 190, 6}, Titulo).setFontSize(11).setBold(true).setAlignment(Qt::AlignHCenter);
}
