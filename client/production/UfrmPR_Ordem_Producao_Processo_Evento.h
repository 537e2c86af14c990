#pragma once
// "Cadastro de Eventos de Ordens de Produção": the events and stops of a resource, either those
// of one order process on its resource or all of the resource's. A new event records its type,
// start, operator's registration number and observation; an open event that is not a shift's
// may be deleted. Callers set the public fields (or Qt properties of the same names) and show
// it modally.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
namespace vx {
class DBGrid;
class DBLookupComboBox;
}

class TfrmPR_Ordem_Producao_Processo_Evento : public QDialog {
public:
    explicit TfrmPR_Ordem_Producao_Processo_Evento(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Ordem_Producao = 0, ID_Ordem_Producao_Proc = 0; // 0: the window is for a resource only
    int ID_Recurso_Atual = 0;                               // the resource whose events are recorded
    bool Recurso_Online = false;
    bool Desabilitar_Edicao = false; // view only
    bool Eventos_do_Recurso = false;
    bool Eventos_Ordem_de_Producao = false;
    int ID_Recurso_OP = 0; // set on showing: the order process's resource

    vx::ClientDataSet cdsPR_Tipo_Evento{QStringLiteral("cdsPR_Tipo_Evento")};
    vx::ClientDataSet cdsPR_Recurso_Evento{QStringLiteral("cdsPR_Recurso_Evento")};
    vx::DataSource dsPR_Recurso_Evento;

    QLabel *lblID_Ordem_Producao = nullptr;
    vx::DBGrid *dbgEventos = nullptr;
    vx::DBLookupComboBox *DBCBPR_Tipo_Evento = nullptr;
    QDateEdit *dtpData_Inicio_Evento = nullptr;
    QTimeEdit *dtpHora_Inicio_Evento = nullptr;
    QLineEdit *edtNumero_Registro_Operador = nullptr, *edtObservacao_Evento = nullptr;
    QPushButton *btnIncluir_Evento = nullptr, *btnConfirmar_Inclusao = nullptr, *btnCancelar_Inclusao = nullptr,
                *btnExcluir_Evento = nullptr;

    void FormShow();
    void btnIncluir_EventoClick();
    void DBCBPR_Tipo_EventoChange();
    void btnConfirmar_InclusaoClick();
    void btnCancelar_InclusaoClick();
    void btnExcluir_EventoClick();
    void cdsPR_Recurso_EventoAfterScroll();
    void Carregar_Eventos();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The resource listed and checked: the current one when given, else the process's.
    int Recurso() const;
    bool Incluindo() const;
    void Limpar_Campos_Evento();
    bool Verificar_Data_Lancamento_Bloqueada(int ID_Tipo_Evento) const;
    bool Verificar_Producao_Pendente_Outro_Processo() const;
    void Enviar_Evento();
};
