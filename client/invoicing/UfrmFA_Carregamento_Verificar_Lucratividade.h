#pragma once
// "Verificação de Lucratividade por Carregamento": for each active item of a loading whose
// expedition has a lot, the net sale price, the lot's acquisition cost and the replacement
// cost of the customer's technical sheet, with the margin over each cost. Read-only; the user
// reads the margins.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLineEdit;
namespace vx {
class DBGrid;
}

class TfrmFA_Carregamento_Verificar_Lucratividade : public QDialog {
public:
    explicit TfrmFA_Carregamento_Verificar_Lucratividade(QWidget *owner = nullptr);

    qint64 ID_Carregamento_Selecionado = 0; // in (also as the property of the same name)

    vx::ClientDataSet cdsLucratividade{QStringLiteral("cdsLucratividade")};
    vx::DataSource dsLucratividade{&cdsLucratividade};

    QLineEdit *edtID_Carregamento = nullptr;
    vx::DBGrid *dbgLucratividade = nullptr;

    // Shows the loading's number and, above 0, its items (what showing the window does).
    void Carregar_Lucratividade();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool carregado_ = false;
};
