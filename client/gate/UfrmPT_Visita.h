#pragma once
// TfrmPT_Visita ("Cadastro de Visitas"): the visitors at the gatehouse with their badge, document,
// company, the employee visited, an optional vehicle and invoice, and the arrival, entry and exit
// times. The list shows the visits still inside; "Finalizar" records a visitor's exit.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QPushButton;
namespace vx {
class DBDateEdit;
class DBEdit;
} // namespace vx

class TfrmPT_Visita : public TfrmPadraoCadastro {
public:
    explicit TfrmPT_Visita(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPT_Visita{QStringLiteral("cdsPT_Visita")};

    vx::DBEdit *dbedtPlaca_Veiculo = nullptr, *dbedtVeiculo = nullptr, *dbedtCor_Veiculo = nullptr, *dbedtNota_Fiscal = nullptr;
    vx::DBDateEdit *dbdeData_Chegada = nullptr, *dbdeData_Entrada = nullptr;
    QPushButton *btnData_Chegada_Atual = nullptr, *btnData_Entrada_Atual = nullptr;
    QPushButton *btnFinalizar = nullptr;

    void FormShow() override;
    void FormKeyDown(QKeyEvent &Key) override;
    void btnFiltrarClick() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void btnFinalizarClick();
    void cdsPT_VisitaAfterScroll();

private:
    QString Sentenca_Sem_Saida() const;
    // Sets the time of the field to now while the visit is being edited or inserted.
    void Data_Hora_Atual(const char *Campo);
};
