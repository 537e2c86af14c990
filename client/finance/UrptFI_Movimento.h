#pragma once
// "Relatório de Movimentos": one financial movement on A4 landscape. Its lines by kind with the
// movement's total, then, each only when it has rows and grouped by kind, the titles included
// or transferred, the titles written off, the funding requests paid and the detail lines of
// sundry receipts and expenses (those with a cost centre). Printed also without lines. Callers
// set ID_Movimento_Selecionado, call Buscar_Dados_Para_o_Relatorio (the lines, which tell
// whether there is anything to print) and Visualizar; the runner "TrptFI_Movimento" does so for
// callers that open it by name.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/RowSource.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptFI_Movimento {
public:
    explicit TrptFI_Movimento(QWidget *owner = nullptr);

    int ID_Movimento_Selecionado = 0;

    // Opens the lines of the movement.
    void Buscar_Dados_Para_o_Relatorio();
    // What printing starts with: the four sections of the movement and the report's rows.
    void Preparar();
    // Preparar, then the preview.
    void Visualizar();

    vx::ClientDataSet cdsFI_Movimento_Item{QStringLiteral("cdsFI_Movimento_Item")};
    vx::ClientDataSet cdsFI_Movimento_Item_Titulos_Incluidos_e_Transferidos{QStringLiteral("cdsFI_Movimento_Item_Titulos_Incluidos_e_Transferidos")};
    vx::ClientDataSet cdsFI_Movimento_Item_Titulos_Baixados{QStringLiteral("cdsFI_Movimento_Item_Titulos_Baixados")};
    vx::ClientDataSet cdsFI_Movimento_Item_SV{QStringLiteral("cdsFI_Movimento_Item_SV")};
    vx::ClientDataSet cdsFI_Movimento_Item_Detalhe{QStringLiteral("cdsFI_Movimento_Item_Detalhe")};
    vx::report::Report QrptFI_Movimento;

private:
    void Buscar_Titulos_Incluidos();
    void Buscar_Titulos_Baixados();
    void Buscar_Solicitacoes_de_Verba();
    void Buscar_Detalhes_do_Movimento();
    // The rows of one dataset, in its order, as rows of the section.
    void Acrescentar_Secao(int Secao, vx::ClientDataSet &Dados, std::vector<QVariantMap> &Linhas, QStringList &Colunas);

    QWidget *owner_;
    vx::report::TableRows rows_;
    // The movement's header, for the page header and footer.
    QString data_movimento_, data_inclusao_, empresa_, tipo_, responsavel_;
};

// The report of a movement shown in the preview, or, when the movement has no lines, the message
// that there is nothing to print.
void Imprimir_Movimento_com_Linhas(QWidget *owner, int ID_Movimento);
