/*
 * Builds the freight-cost report in the constructor and fills it later from two datasets. The main
 * dataset runs the select in Sentenca_SQL through Abrir. The third-party dataset is reopened for
 * the row being printed, with that row's keys in its where clause. Preparar reads the company's
 * name and lays out the pages, and Visualizar does the same before showing them. Abrir has to come
 * first, because neither of those two opens the main dataset.
 */
#include "client/registers/UrptPG_Transportadora_Valor_Frete.h"

#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace {

// Shared by both selects, so each must give the alias A to a table that has all these columns. The
// carrier has to stay first: the report groups on ID_Transportadora, and a carrier whose rows were
// scattered would get several headers.
const QString kOrdem_Valor_Frete = QStringLiteral(" Order By A.ID_Transportadora, A.ID_Tipo_Transporte, A.ID_Tipo_Operacao_Transporte, ")
                                   + QStringLiteral("          A.ID_SubGrupo_Produto, A.ID_Pais, ")
                                   + QStringLiteral("          A.Codigo_Estado, A.ID_Municipio, A.ID_Tipo_Caminhao");
const QString kMascara_Custo_Frete = QStringLiteral("#,###,##0.00");

// Columns of the detail band, in millimetres on the printable width of A4 landscape (277).
struct Coluna_Frete {
    // The name serves twice: as the suffix of the item names and, except for Municipio, as the
    // dataset field the detail prints. A new entry therefore needs a column of that name in
    // Sentenca.
    const char *nome;
    const char *titulo;
    // Each column starts where the one before it ends, up to 246 + 31 = 277, so widening one means
    // moving those to its right.
    double esquerda, largura;
};
// Columns from this position on are right-aligned, and in the detail they also get the money mask.
// Tipo Caminhão at 180 stays on the left, while the trip cost at exactly 215 counts as a cost.
// Keep it equal to the left edge of the first cost column.
const double kColuna_Custos_Frete = 215; // where the two costs start
const Coluna_Frete kColunas_Frete[] = {
    {"Municipio", "Município", 0, 62},
    {"Descricao_Tipo_Transporte", "Tipo Transporte", 62, 38},
    {"Descricao_SubGrupo_Produto", "Produto", 100, 38},
    {"Descr_Tipo_Operacao_Transporte", "Tipo Operação", 138, 42},
    {"Descricao_Tipo_Caminhao", "Tipo Caminhão", 180, 35},
    {"Custo_Total_por_Viagem", "Custo Total por Viagem", 215, 31},
    {"Custo_Unitario_por_Tonelada", "Custo Unitário TON.", 246, 31},
};

} // namespace

// The row sources are tied to datasets declared earlier in the class, which are therefore already
// constructed here. The report keeps lambdas that hold this, so the object has to stay where it
// was built for as long as the report is used.
TrptPG_Transportadora_Valor_Frete::TrptPG_Transportadora_Valor_Frete(QWidget *owner)
    : owner_(owner), linhas_(cdsPG_Transportadora_Valor_Frete), valores_(cdsPG_Transportadora_Valor_Frete_Terceiro)
{
    cdsPG_Transportadora_Valor_Frete.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Transportadora_Valor_Frete"));
    cdsPG_Transportadora_Valor_Frete_Terceiro.bind(frmMain->Conexao(), QStringLiteral("Geral"),
                                                   QStringLiteral("dspPG_Transportadora_Valor_Frete_Terceiro"));

    Report &r = qrpPG_Transportadora_Valor_Frete;
    r.setTitle(QStringLiteral("Relatório de Custo de Frete por Transportadora"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape));
    r.setSource(&linhas_);
    // Taken after the page setup, since the printable width depends on the orientation.
    const double largura = r.pageSetup().printableRect().width();

    Group &transportadora = r.addGroup(QStringLiteral("grpTransportadora"));
    transportadora.setKeyField(QStringLiteral("ID_Transportadora"));
    Band &cabecalho = transportadora.header();
    cabecalho.setHeight(26);
    // The name is read through an expression because empresa_ is still blank while the constructor
    // runs; Preparar fills it just before the layout.
    cabecalho.addText(QStringLiteral("qrlNome_Empresa"), {0, 0, largura, 6})
        .setExpression([this](const ReportContext &) { return empresa_; })
        .setFontSize(11)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cabecalho.addField(QStringLiteral("qrdbNome_Razao_Transportadora"), {0, 8, 180, 5}, QStringLiteral("Nome_Razao_Transportadora"))
        .setBold(true);
    // The number is trimmed first, so the padding of a fixed-width column never reaches the
    // formatter.
    cabecalho.addText(QStringLiteral("qrlCNPJ_CPF_Transportadora"), {largura - 80, 8, 80, 5})
        .setExpression([](const ReportContext &c) { return Formatar_CNPJ_CPF(c.text(QStringLiteral("CNPJ_CPF_Transportadora")).trimmed()); })
        .setBold(true)
        .setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Headings and detail items come from the same table, which keeps each title above its values.
    for (const Coluna_Frete &coluna : kColunas_Frete) {
        const bool valor = coluna.esquerda >= kColuna_Custos_Frete;
        cabecalho.addText(QStringLiteral("qrlTitulo_") + QString::fromLatin1(coluna.nome), {coluna.esquerda, 16, coluna.largura, 9},
                          QString::fromUtf8(coluna.titulo))
            .setBold(true)
            .setWordWrap(true)
            .setAlignment((valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom)
            .setFrame(FrameBottom);
    }

    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    // State and town are joined in one text, each trimmed, so "SP " and "Santos" print as "SP -
    // Santos".
    detalhe.addText(QStringLiteral("qrlMunicipio"), {0, 0, 70, 5}).setExpression([](const ReportContext &c) {
        return c.text(QStringLiteral("Sigla_Estado")).trimmed() + QStringLiteral(" - ") + c.text(QStringLiteral("Nome_Municipio")).trimmed();
    });
    // Municipio is skipped because it is no field of the select; the expression above has already
    // printed that column.
    for (const Coluna_Frete &coluna : kColunas_Frete) {
        if (QLatin1String(coluna.nome) == QLatin1String("Municipio"))
            continue;
        TextItem &item = detalhe.addField(QStringLiteral("qrdb") + QString::fromLatin1(coluna.nome),
                                          {coluna.esquerda, 0, coluna.largura, 5}, QString::fromLatin1(coluna.nome));
        if (coluna.esquerda >= kColuna_Custos_Frete)
            item.setDisplayFormat(kMascara_Custo_Frete).setAlignment(Qt::AlignRight | Qt::AlignTop);
    }

    // One line per value agreed with a single third party; none when the row has no values.
    SubDetail &terceiros = r.addSubDetail(QStringLiteral("sdTerceiros"), &valores_);
    // The third-party rows depend on the freight row being printed, so the hook reopens their
    // dataset for that row before the lines are taken from it.
    terceiros.onMasterRow = [this](const ReportContext &) { Abrir_Valores_Terceiro(); };
    Band &terceiro = terceiros.band();
    terceiro.setHeight(5);
    terceiro.addText(QStringLiteral("qrlTerceiro"), {10, 0, 20, 5}, QStringLiteral("Terceiro:")).setBold(true);
    terceiro.addField(QStringLiteral("qrdbRazao_Social"), {30, 0, 150, 5}, QStringLiteral("Razao_Social"));
    terceiro.addText(QStringLiteral("qrlCusto_Terceiro"), {195, 0, 50, 5}, QStringLiteral("Custo Unitário TON:"))
        .setBold(true)
        .setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Same position and width as the per-ton column of the main row, so the third party's cost
    // lines up under the carrier's.
    terceiro.addField(QStringLiteral("qrdbCusto_Terceiro"), {246, 0, 31, 5}, QStringLiteral("Custo_Unitario_por_Tonelada"))
        .setDisplayFormat(kMascara_Custo_Frete)
        .setAlignment(Qt::AlignRight | Qt::AlignTop);

    Rodape_Relatorio_Frete(r);
}

// Gives the text only; the caller puts it in Sentenca_SQL. For 7 it adds "and A.ID_Transportadora
// = 7"; zero or a negative number adds nothing and selects every carrier. The order goes on last,
// after the optional condition.
QString TrptPG_Transportadora_Valor_Frete::Sentenca(int ID_Transportadora)
{
    // The costs pass through IsNull, so a missing one prints as 0,00. The "=*" on the truck type
    // is the old outer join that keeps the rows of A, so a freight row without a matching type
    // still appears. The other joins are inner and drop a row that lacks its counterpart.
    QString sql = QStringLiteral(
        "Select IsNull(A.Custo_Unitario_por_Tonelada,0) as Custo_Unitario_por_Tonelada,"
        "       IsNull(A.Custo_Total_por_Viagem,0) as Custo_Total_por_Viagem,"
        "       A.ID_Transportadora, A.ID_Tipo_Transporte, A.ID_Tipo_Operacao_Transporte, A.ID_SubGrupo_Produto,"
        "       A.ID_Pais, A.Codigo_Estado, A.ID_Municipio, A.ID_Tipo_Caminhao,"
        "       A.ID_Resp_Inclusao_Alteracao, A.Data_Inclusao_Alteracao,"
        "       B.Nome_Razao_Transportadora, B.CNPJ_CPF_Transportadora, C.Descricao_Tipo_Transporte,"
        "       D.Descr_Tipo_Operacao_Transporte, E.Descricao_SubGrupo_Produto, F.Nome_Municipio, G.Sigla_Estado,"
        "       H.Descricao_Tipo_Caminhao"
        "  From PG_Transportadora_Valor_Frete A, PG_Transportadora B, PG_Tipo_Transporte C, PG_Tipo_Operacao_Transporte D,"
        "       CE_SubGrupo_Produto E, PG_Municipio F, PG_Estado G, PG_Tipo_Caminhao H"
        " Where B.ID_Transportadora = A.ID_Transportadora"
        "   and C.ID_Tipo_Transporte = A.ID_Tipo_Transporte"
        "   and D.ID_Tipo_Operacao_Transporte = A.ID_Tipo_Operacao_Transporte"
        "   and E.ID_SubGrupo_Produto = A.ID_SubGrupo_Produto"
        "   and F.ID_Pais = A.ID_Pais    and F.Codigo_Estado = A.Codigo_Estado    and F.ID_Municipio = A.ID_Municipio"
        "   and G.ID_Pais = A.ID_Pais    and G.Codigo_Estado = A.Codigo_Estado"
        "   and H.ID_Tipo_Caminhao =* A.ID_Tipo_Caminhao");
    if (ID_Transportadora > 0)
        sql += QStringLiteral("   and A.ID_Transportadora = ") + vx::sqlNumber(ID_Transportadora);
    return sql + kOrdem_Valor_Frete;
}

void TrptPG_Transportadora_Valor_Frete::Abrir()
{
    cdsPG_Transportadora_Valor_Frete.close();
    cdsPG_Transportadora_Valor_Frete.setCommandText(Sentenca_SQL);
    cdsPG_Transportadora_Valor_Frete.open();
}

// Reads the keys from the main dataset's current record, so it gives the right values only while
// that dataset is open and standing on the row being printed.
void TrptPG_Transportadora_Valor_Frete::Abrir_Valores_Terceiro()
{
    const vx::ClientDataSet &ds = cdsPG_Transportadora_Valor_Frete;
    // The eight key columns all go through asInteger and sqlNumber, so only numbers are joined
    // into the sentence.
    auto chave = [&](const char *campo) { return vx::sqlNumber(ds.fieldByName(QString::fromLatin1(campo))->asInteger()); };
    const QString sql =
        QStringLiteral("Select B.Razao_Social, A.Custo_Unitario_por_Tonelada  From PG_Transportadora_Valor_Frete_Terceiro A, PG_Terceiro B "
                       " Where B.ID_Terceiro = A.ID_Terceiro    and A.ID_Transportadora = ")
        + chave("ID_Transportadora") + QStringLiteral("   and A.ID_Tipo_Transporte = ") + chave("ID_Tipo_Transporte")
        + QStringLiteral("   and A.ID_Tipo_Operacao_Transporte = ") + chave("ID_Tipo_Operacao_Transporte")
        + QStringLiteral("   and A.ID_SubGrupo_Produto = ") + chave("ID_SubGrupo_Produto") + QStringLiteral("   and A.ID_Pais = ")
        + chave("ID_Pais") + QStringLiteral("   and A.Codigo_Estado = ") + chave("Codigo_Estado") + QStringLiteral("   and A.ID_Municipio = ")
        + chave("ID_Municipio") + QStringLiteral("   and A.ID_Tipo_Caminhao = ") + chave("ID_Tipo_Caminhao") + kOrdem_Valor_Frete;
    // Closed first, because the dataset still holds the rows of the freight row printed before.
    cdsPG_Transportadora_Valor_Frete_Terceiro.close();
    cdsPG_Transportadora_Valor_Frete_Terceiro.setCommandText(sql);
    cdsPG_Transportadora_Valor_Frete_Terceiro.open();
}

PageModel TrptPG_Transportadora_Valor_Frete::Preparar()
{
    // Read again on each call, so the heading follows the company selected in the main window at
    // that moment.
    empresa_ = Select_Generico_Valor_Geral(QStringLiteral("Select Razao_Social_Empresa  From PG_Empresa  Where ID_Empresa = ")
                                           + vx::sqlNumber(frmMain->Empresa_Atual))
                   .trimmed();
    return qrpPG_Transportadora_Valor_Frete.layout();
}

void TrptPG_Transportadora_Valor_Frete::Visualizar()
{
    // Lays the report out anew each time, with the rows the main dataset holds now.
    ReportPreview janela(Preparar(), owner_);
    vx::showModal(janela);
}

// Call it after the page setup: the width of the line and the position of the page number come
// from the printable area.
void Rodape_Relatorio_Frete(Report &Relatorio)
{
    const double largura = Relatorio.pageSetup().printableRect().width();
    // The time and the user are fixed texts taken when the footer is built, not when a page is
    // printed, so all pages show the same. Only the page number is worked out per page.
    const QString emissao = vx::dateTimeToStr(vx::now());
    const QString responsavel = QStringLiteral("Responsável Impressão: ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    Band &rodape = Relatorio.pageFooter();
    rodape.setHeight(7);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlEmissao"), {0, 2, 70, 4.5}, QStringLiteral("Emissão: ") + emissao);
    rodape.addText(QStringLiteral("qrlResponsavel_Impressao"), {80, 2, 130, 4.5}, responsavel);
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 50, 2, 50, 4.5})
        .setPageNumber(QStringLiteral("Página: %1"))
        .setAlignment(Qt::AlignRight | Qt::AlignTop);
}
