#pragma once
// Lots of the open inventory not found by the collectors: a still-missing lot is moved, with
// a justification, to the lots confirmed missing, and back. The upper list can be sorted by
// a click on a title and searched by the beginning of the sort field.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QToolButton;
namespace vx {
class DBGrid;
class Field;
} // namespace vx

class TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados : public QDialog {
public:
    explicit TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados{
        QStringLiteral("cdsCE_Inventario_Eletronico_Lotes_Ainda_Nao_Encontrados")};
    vx::ClientDataSet cdsCE_Inventario_Eletronico_Lotes_Realmente_Nao_Encontrados{
        QStringLiteral("cdsCE_Inventario_Eletronico_Lotes_Realmente_Nao_Encontrados")};
    vx::DataSource dsAinda_Nao_Encontrados;
    vx::DataSource dsRealmente_Nao_Encontrados;

    QLabel *lblCampo_Ordenado = nullptr;
    QLineEdit *edtBusca = nullptr;
    vx::DBGrid *dbgLotes_Ainda_Nao_Encontrados = nullptr;
    QLineEdit *edtJustificativa = nullptr;
    QToolButton *btnRemover = nullptr;
    QToolButton *btnAdicionar = nullptr;
    vx::DBGrid *dbgLotes_Realmente_Nao_Encontrados = nullptr;

    void FormShow();
    void dbgLotes_Ainda_Nao_EncontradosTitleClick(vx::Field *Campo);
    void edtBuscaChange();
    void btnAdicionarClick();
    void btnRemoverClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carregar_Listas();
    QString Campo_Ordenado = QStringLiteral("Numero_de_Lote");
};
