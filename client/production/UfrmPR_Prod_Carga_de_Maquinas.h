#pragma once
// "Produção Carga de Máquinas": the operator's entry point at a resource. Lists the processes
// waiting for the resource and its latest events with its load in days, starts and ends shifts
// and, once a shift is open, opens a process for work or the resource's events. On-line
// (Producao_Online) the resource is the user's; off-line it is chosen among the resources that
// do not report on-line. The process window sets the property
// Reabrir_Automaticamente_Tela_PR_Prod_Ordem_de_Producao_Processo on this window when it
// closes to be opened again.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBGrid;
class DBLookupComboBox;
}

class TfrmPR_Prod_Carga_de_Maquinas : public QDialog {
public:
    explicit TfrmPR_Prod_Carga_de_Maquinas(QWidget *owner = nullptr);

    // ---- Public fields ----
    bool Producao_Online = false;
    int ID_Recurso_Atual = 0;
    bool Reabrir_Automaticamente_Tela_PR_Prod_Ordem_de_Producao_Processo = false;

    vx::ClientDataSet cdsCarga_Maquina{QStringLiteral("cdsCarga_Maquina")};
    vx::ClientDataSet cdsPR_Recurso_Evento{QStringLiteral("cdsPR_Recurso_Evento")};
    vx::ClientDataSet cdsPR_Recurso{QStringLiteral("cdsPR_Recurso")};
    vx::DataSource dsCarga_Maquina, dsPR_Recurso_Evento;

    QLineEdit *edtRecurso = nullptr;
    vx::DBLookupComboBox *RxDBLkpCBPR_Recurso = nullptr;
    vx::DBGrid *dbgCarga_Maquina = nullptr, *dbgEventos_Recurso = nullptr;
    QLineEdit *edtMedia_Producao_Diaria = nullptr, *edtQuantidade_Pendente = nullptr, *edtDias_Estimados = nullptr;
    QLineEdit *edtNumero_OP = nullptr;
    vx::DBDateEdit *edtData_Finalizacao_Inicial = nullptr, *edtData_Finalizacao_Final = nullptr;
    QPushButton *btnFiltrar = nullptr, *btnInicio_Turno = nullptr, *btnFinal_Turno = nullptr;

    void FormShow();
    void RxDBLkpCBPR_RecursoChange();
    void btnFiltrarClick();
    void dbgCarga_MaquinaDblClick();
    void dbgEventos_RecursoDblClick();
    void btnInicio_TurnoClick();
    void btnFinal_TurnoClick();
    void Abrir_Eventos_Recurso();
    void Abrir_Carga_Maquina();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The resource the events and shifts are for: the user's on-line, else the chosen one.
    int Recurso_Escolhido() const;
    void Abrir_Turno(bool Inicio);
};
