#pragma once
// "Ajustes de Eventos de Produção": a supervisor lists a resource's events of a period and
// corrects them (type, start and end, operator's registration, order and process, observation,
// produced quantity), adds missing ones and deletes wrong ones. The first adjusted event of a
// process without start gives the process its start.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QDateEdit;
class QGroupBox;
class QTimeEdit;
class QToolButton;
namespace vx {
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
}

class TfrmPR_Prod_Ajuste_Turno : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Prod_Ajuste_Turno(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPR_Recurso_Evento{QStringLiteral("cdsPR_Recurso_Evento")};
    vx::ClientDataSet cdsPR_Tipo_Evento{QStringLiteral("cdsPR_Tipo_Evento")};
    vx::ClientDataSet cdsPR_Recurso{QStringLiteral("cdsPR_Recurso")};

    bool Limpar_Data_Final_Evento = false;

    QGroupBox *gbFiltro = nullptr;
    vx::DBLookupComboBox *dblkpPR_Recurso = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    vx::DBGrid *dbgLancamentos = nullptr;
    vx::DBLookupComboBox *dblkpPR_Tipo_Evento = nullptr;
    QDateEdit *dtpData_Inicio_Evento = nullptr, *dtpData_Final_Evento = nullptr;
    QTimeEdit *dtpHora_Inicio_Evento = nullptr, *dtpHora_Final_Evento = nullptr;
    QToolButton *btnLimpar_Data_Final = nullptr;
    vx::DBEdit *dbedtNumero_Registro_Operador = nullptr, *dbedtQuantidade_Produzida = nullptr;

    // The start text the process receives: the date, and the time unless it is midnight.
    static QString Texto_Data_Inicio(const QDateTime &Inicio);

    void btnFiltrar_EventosClick();
    void dblkpPR_Tipo_EventoChange();
    void btnLimpar_Data_FinalClick();
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void FormShow() override;

private:
    int Recurso_Filtro() const;
    void Editar_Lancamento(bool Editando_Lancamento);
    void Mostrar_Datas_do_Registro();
    bool Processo_com_Data_Inicio(int Ordem, int Processo) const;
};
