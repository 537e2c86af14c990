#pragma once
// "Procura de Solicitações": the criteria of the requests the request window lists, turned by
// "Filtrar" into its select (sSQL_Retorno, left as a property of that name at closing). A user
// who is not of the IT staff searches his own requests only.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QComboBox;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmIT_Solicitacao_Procura : public QDialog {
public:
    explicit TfrmIT_Solicitacao_Procura(QWidget *owner = nullptr);

    QString sSQL_Retorno;

    vx::ClientDataSet cdsIT_Tipo_Solicitacao{QStringLiteral("cdsIT_Tipo_Solicitacao")};
    vx::ClientDataSet cdsIT_Tipo_Solicitacao_Item{QStringLiteral("cdsIT_Tipo_Solicitacao_Item")};
    vx::ClientDataSet cdsSolicitante{QStringLiteral("cdsSolicitante")};
    vx::ClientDataSet cdsResponsavel_Atendimento{QStringLiteral("cdsResponsavel_Atendimento")};

    vx::DBDateEdit *edtSolicitacao_Inicial = nullptr, *edtSolicitacao_Final = nullptr, *edtPrevisao_Inicial = nullptr,
                   *edtPrevisao_Final = nullptr, *edtSolucao_Inicial = nullptr, *edtSolucao_Final = nullptr;
    vx::DBLookupComboBox *dblkpSolicitante = nullptr, *dblkpResponsavel_Atendimento = nullptr, *dblkpTipo = nullptr,
                         *dblkpCategoria = nullptr;
    QComboBox *cbPrioridade = nullptr, *cbStatus = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void dblkpTipoChange();
    void btnFiltrarClick();
    void done(int result) override;

private:
    bool equipeTI_ = false;
};
