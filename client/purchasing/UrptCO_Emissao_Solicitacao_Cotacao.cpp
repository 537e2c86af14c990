/*
 * Builds a printed letter asking a supplier for prices and shows it in a modal preview. The
 * constructor lays out the fixed text, the item table and the signature block, leaving the company
 * name and requester for the caller to fill. The items come from a query that has to run before
 * the pages are laid out. Showing the preview consumes those pages, so a further showing prepares
 * them anew.
 */
#include "client/purchasing/UrptCO_Emissao_Solicitacao_Cotacao.h"

#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

TfrmCO_Emissao_Solicitacao_Cotacao_Report::TfrmCO_Emissao_Solicitacao_Cotacao_Report(QWidget *owner)
    : cdsItens_Cotacao(QStringLiteral("cdsItens_Cotacao")), owner_(owner), rows_(cdsItens_Cotacao)
{
    // Binding uses the main window's connection, so frmMain must exist before this object is
    // created.
    cdsItens_Cotacao.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao_Item"));

    Report &r = qrpSolicitacao_Cotacao;
    r.setTitle(QStringLiteral("Solicitação de Cotação"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait));
    // A quotation without items still prints as a letter with its signature block.
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    // The letter's head: the company, the addressee's blanks and the fixed request.
    Band &titulo = r.titleBand();
    titulo.setHeight(82);
    lbNome_Empresa = &titulo.addText(QStringLiteral("lbNome_Empresa"), {0, 2, largura, 8})
                          .setFontSize(14)
                          .setBold(true)
                          .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    struct Linha {
        const char *nome;
        double topo;
        const char *texto;
    };
    // Empty lines of the letter are the gaps between these tops (5 mm a line).
    const Linha linhas[] = {
        {"qrlAT", 18, "AT. Sr._________________________________________________________"},
        {"qrlFax", 28, "Fax Nº:_________________________________________________________"},
        {"qrlPrezados", 53, "Prezados Senhores:"},
        {"qrlSolicitamos", 68,
         "Solicitamos informar condições gerais de fornecimento para os materiais abaixo relacionados:"},
    };
    // The steps between tops leave the blank lines: from 28 to 53 is 25 mm, one text line and four
    // empty ones. The last line ends at 73, within the band height of 82.
    for (const Linha &linha : linhas)
        titulo.addText(QString::fromUtf8(linha.nome), {0, linha.topo, largura, 5}, QString::fromUtf8(linha.texto))
            .setFontSize(10);

    // Quantity (40) and unit (30) have fixed widths and the description takes the rest. The header
    // and detail bands repeat these offsets, so change them in both to keep the frames aligned.
    const double colDescricao = largura - 70;
    Band &cabecalho = r.columnHeader();
    cabecalho.setHeight(6);
    cabecalho.addText(QStringLiteral("qrlDescricao"), {0, 0, colDescricao, 6}, QStringLiteral("Descrição"))
        .setBold(true)
        .setFrame(FrameAll);
    cabecalho.addText(QStringLiteral("qrlQuantidade"), {colDescricao, 0, 40, 6}, QStringLiteral("Quantidade"))
        .setBold(true)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter)
        .setFrame(FrameAll);
    cabecalho.addText(QStringLiteral("qrlUnidade"), {colDescricao + 40, 0, 30, 6}, QStringLiteral("Unidade"))
        .setBold(true)
        .setFrame(FrameAll);

    Band &detalhe = r.detail();
    detalhe.setHeight(6);
    detalhe.addField(QStringLiteral("qrdbDescricao_Produto"), {0, 0, colDescricao, 6}, QStringLiteral("Descricao_Produto"))
        .setFrame(FrameAll);
    detalhe.addField(QStringLiteral("qrdbQuantidade_Cotacao_Item"), {colDescricao, 0, 40, 6},
                     QStringLiteral("Quantidade_Cotacao_Item"))
        .setDisplayFormat(QStringLiteral("#######0.000"))
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter)
        .setFrame(FrameAll);
    detalhe.addField(QStringLiteral("qrdbCodigo_Unidade"), {colDescricao + 40, 0, 30, 6}, QStringLiteral("Codigo_Unidade"))
        .setFrame(FrameAll);

    Band &assinatura = r.summary();
    assinatura.setHeight(40);
    lbDados_Solicitante = &assinatura.addText(QStringLiteral("lbDados_Solicitante"), {0, 2, largura, 36})
                               .setFontSize(10)
                               .setWordWrap(true)
                               .setAutoStretch(true);
}

void TfrmCO_Emissao_Solicitacao_Cotacao_Report::Seleciona_Itens_Cotacao(int ID_Cotacao)
{
    // The old Transact-SQL operator =* is an outer join that keeps each quotation item even
    // without a matching product. Such an item prints its own description through Isnull and has a
    // null unit. With no Order By, the row order is left to the server.
    Sentenca_SQL = QStringLiteral("Select Isnull(B.Descricao_Produto, A.Descricao_Cotacao_Item) as Descricao_Produto,"
                                  " A.Quantidade_Cotacao_Item, B.Codigo_Unidade  From CO_Cotacao_Item A, CE_Produto B"
                                  "  Where A.ID_Cotacao = ")
                   + vx::sqlNumber(ID_Cotacao) + QStringLiteral("   and B.ID_Produto =* A.ID_Produto ");
    cdsItens_Cotacao.close();
    cdsItens_Cotacao.setCommandText(Sentenca_SQL);
    cdsItens_Cotacao.open();
}

void TfrmCO_Emissao_Solicitacao_Cotacao_Report::Preparar()
{
    // The letter is laid out from the current labels and rows, so later changes need another call.
    paginas_ = qrpSolicitacao_Cotacao.layout();
}

void TfrmCO_Emissao_Solicitacao_Cotacao_Report::Visualizar()
{
    if (!paginas_)
        Preparar();
    // Moving out of the optional leaves it engaged, so it is reset before the modal window opens;
    // otherwise the next call would skip Preparar and use a moved-from model.
    ReportPreview janela(std::move(*paginas_), owner_);
    paginas_.reset();
    vx::showModal(janela);
}
