#pragma once
// "Visualização de Valores dos Itens da Solicitação de Verba": the approval's confirmation. The
// items of the request ID_Solicitacao (current company) with their requested values, read-only;
// "&Aprova" confirms them and sets Flag_de_Execucao (a property of the same name through the
// registry), "&Cancelar" closes without it.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QPushButton;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmAltera_Vlrs_Solicitacao_Verba : public QDialog {
public:
    explicit TfrmAltera_Vlrs_Solicitacao_Verba(QWidget *owner = nullptr);

    int ID_Solicitacao = 0;
    bool Flag_de_Execucao = false; // out

    vx::ClientDataSet cdsFI_Solicitacao_Verba_Item{QStringLiteral("cdsFI_Solicitacao_Verba_Item")};
    vx::DataSource dsFI_Solicitacao_Verba_Item;

    vx::DBGrid *dbgItens = nullptr;
    QPushButton *btnAprova = nullptr, *btnCancelar = nullptr;

    void FormActivate();
    void btnAprovaClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool carregado_ = false;
};
