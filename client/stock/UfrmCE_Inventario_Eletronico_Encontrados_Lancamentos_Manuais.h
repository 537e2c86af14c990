#pragma once
// Lots of the open inventory found by hand: a lot of the snapshot not read and not confirmed
// missing (a scrap lot included) is typed, shown and entered as found with a justification;
// the server stores it as a reading whose code is "Inclusão Manual - " and the reason. Such
// entries are listed and can be removed.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLineEdit;
class QToolButton;
namespace vx {
class DBEdit;
class DBGrid;
} // namespace vx

class TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais : public QDialog {
public:
    explicit TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais(QWidget *owner = nullptr);

    // The lot typed in the window.
    vx::ClientDataSet cdsCE_Inventario_Saldo{QStringLiteral("cdsCE_Inventario_Saldo")};
    vx::ClientDataSet cdsCE_Inventario_Item_Lancado_Manualmente{QStringLiteral("cdsCE_Inventario_Item_Lancado_Manualmente")};
    vx::DataSource dsCE_Inventario_Saldo;
    vx::DataSource dsCE_Inventario_Item_Lancado_Manualmente;

    QLineEdit *edtLote = nullptr;
    QLineEdit *edtJustificativa = nullptr;
    QToolButton *btnRemover = nullptr;
    QToolButton *btnAdicionar = nullptr;
    vx::DBGrid *dbgItens_Lancados_Manualmente = nullptr;

    void FormShow();
    void edtLoteExit();
    void btnAdicionarClick();
    void btnRemoverClick();

    ~TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais() override;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    // Set once the window closes: leaving the edit then checks nothing.
    bool Fechando = false;
    void Carregar_Lista();
    // After a command: the edits cleared, the lookup closed, the list reloaded.
    void Recomecar();
};
