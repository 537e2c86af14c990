#pragma once
// "Relatório de Produção por Recurso": a resource (or all), a period of shift starts and
// optionally a lot owner; "Filtrar" lists, shift by shift, the events of each resource with
// their durations and produced quantities and previews them. Opened from the main menu.

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPR_Relatorio_Producao_por_Recurso : public QDialog {
public:
    explicit TfrmPR_Relatorio_Producao_por_Recurso(QWidget *owner = nullptr);

    int ID_Proprietario_do_Lote = 0;

    vx::ClientDataSet cdsPR_Recurso{QStringLiteral("cdsPR_Recurso")};
    vx::ClientDataSet cdsPR_Recurso_Evento{QStringLiteral("cdsPR_Recurso_Evento")};

    vx::DBLookupComboBox *dblkpRecurso_Processo = nullptr;
    vx::DBDateEdit *edtData_Finalizacao_Inicial = nullptr, *edtData_Finalizacao_Final = nullptr;
    QLineEdit *edtProprietario_Lote = nullptr;
    QToolButton *btnBuscar_Proprietario_Lote = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnBuscar_Proprietario_LoteClick();
    void btnFiltrarClick();

    // The events of the shifts that start in the period: from the first shift start of each
    // resource on or after Inicial to before its first shift start after Final's last second
    // (or the server's now); Recurso and Proprietario 0 for all.
    static QString Sentenca(int ID_Empresa, int ID_Recurso, const QDate &Inicial, const QDate &Final, int ID_Proprietario);
};
