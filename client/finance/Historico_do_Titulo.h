#pragma once
// What the read-only histories of one title (its bank instructions, its saved copies) share: the
// dialog, its title taken when shown, and the one list's source and grid.
//
// Public field (a property of the same name through the registry): ID_Titulo.

#include <QDialog>
#include <QSize>
#include <QString>

class QShowEvent;

namespace vx {
class ClientDataSet;
class DataSource;
class DBGrid;
} // namespace vx

class TfrmFI_Historico_do_Titulo : public QDialog {
public:
    int ID_Titulo = 0;

    // Takes ID_Titulo, then loads the window's list (Carregar_Historico).
    void FormShow();

protected:
    TfrmFI_Historico_do_Titulo(QWidget *owner, const QString &Nome, const QString &Titulo, QSize Tamanho);

    // The list's source over `Historico`, not editing, and its read-only grid on the page `Pagina`.
    vx::DBGrid *Grade_do_Historico(vx::ClientDataSet &Historico, vx::DataSource &Fonte, const QString &Nome, const QString &Pagina);
    virtual void Carregar_Historico() = 0;
    void showEvent(QShowEvent *event) override;
};
