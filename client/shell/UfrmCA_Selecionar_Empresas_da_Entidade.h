#pragma once
// The companies in which a user has access, several of which the caller's user picks.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QPushButton;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmCA_Selecionar_Empresas_da_Entidade : public QDialog {
public:
    explicit TfrmCA_Selecionar_Empresas_da_Entidade(QWidget *owner = nullptr);

    // Input: the user whose companies are listed.
    qint64 ID_Entidade_Selecionada = 0;
    // Output: the ids of the selected companies in list order joined by ","; empty when
    // none was processed.
    QString ID_das_Empresas_Selecionadas;

    vx::ClientDataSet cdsCA_Entidade_Empresa{QStringLiteral("cdsCA_Entidade_Empresa")};
    vx::DataSource dsCA_Entidade_Empresa;
    vx::DBGrid *DBGEmpresas = nullptr;
    QPushButton *btnProcessar_Selecionadas = nullptr;

    void FormActivate();
    void btnProcessar_SelecionadasClick();

protected:
    void showEvent(QShowEvent *event) override;
};
