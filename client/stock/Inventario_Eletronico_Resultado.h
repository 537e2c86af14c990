#pragma once
// What the two result lists of the open inventory (lots still missing, electronic surplus)
// share: a read-only grid over a list of the current company's open inventory, read again
// each time the window is shown, sorted by a click on a title, and "Imprimir Lista".

#include "client/stock/Inventario_Eletronico_Ajustes.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

#include <initializer_list>

class QPushButton;
namespace vx {
class DBGrid;
class Field;
} // namespace vx

class TInventario_Eletronico_Resultado : public QDialog {
public:
    QPushButton *btnImprimirLista = nullptr;

    void FormShow();
    void GradeTitleClick(vx::Field *Campo);
    virtual void btnImprimirListaClick() = 0;

protected:
    TInventario_Eletronico_Resultado(QWidget *owner, const QString &Nome_Lista);
    // The grid under the window's caption and the print button below it.
    vx::DBGrid *Montar(const QString &Nome_Grade, std::initializer_list<Inventario_Eletronico_Ajustes::Coluna> Colunas);
    // The list's select for the current company.
    virtual QString Sentenca_SQL() const = 0;
    // False, after the message, when the list has no row to print.
    bool Ha_Registros(const QString &Mensagem);

    void showEvent(QShowEvent *event) override;

    vx::ClientDataSet Lista;
    vx::DataSource dsLista;
};
