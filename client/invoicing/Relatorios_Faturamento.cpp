/*
 * Gives the invoicing listings a common frame: a caller fills the footer record with Preparar,
 * adds the footer while laying out its pages, and hands those pages over for preview. The preview
 * window is a local object, so it lives only as long as showModal runs.
 */
#include "client/invoicing/Relatorios_Faturamento.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

void TRodape_Relatorio_Faturamento::Preparar()
{
    Emissao = vx::now();
    Responsavel = QStringLiteral("Responsável Impressão: ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual).trimmed();
}

QString Nome_Fantasia_Empresa_Relatorio() { return Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_Empresa_Atual()).trimmed(); }

void Rodape_Relatorio_Faturamento(vx::report::Band &Rodape, double Largura, const TRodape_Relatorio_Faturamento &Dados)
{
    Rodape.setPrintOnLastPage(true);
    // The lambda captures Dados by reference, so the caller's record must still exist whenever the
    // footer calls it.
    vx::report::addIssueFooter(Rodape, Largura, Dados.Emissao, QStringLiteral("qrlResponsavel"),
                               [&Dados](const vx::report::ReportContext &) { return QVariant(Dados.Responsavel); });
}

void Visualizar_Relatorio_Faturamento(vx::report::PageModel Paginas, QWidget *Dono)
{
    vx::report::ReportPreview janela(std::move(Paginas), Dono);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
