#pragma once
// The contacts window's filter: the select of the contacts chosen by number, status, customer
// (registered or typed), city and the inclusion and call-back periods, within the user's
// representatives. Sentenca_SQL (out, also a Qt property of that name when it closes) is
// empty unless "Filtrar" succeeded.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_VD_Contato : public QDialog {
public:
    explicit TfrmProcura_VD_Contato(QWidget *owner = nullptr);
    ~TfrmProcura_VD_Contato() override;

    QString Sentenca_SQL;

    vx::ClientDataSet cdsVD_Status_Contato{QStringLiteral("cdsVD_Status_Contato")};

    QLineEdit *edtID_Contato = nullptr, *edtRazao_Social = nullptr, *edtCliente = nullptr, *edtMunicipio = nullptr,
              *edtRepresentante = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Contato = nullptr;
    vx::DBDateEdit *dtInclusao_Inicial = nullptr, *dtInclusao_Final = nullptr, *dtRetorno_Inicial = nullptr, *dtRetorno_Final = nullptr;
    QToolButton *btnProcura_Cliente = nullptr, *btnProcurar_Representante = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void FormCreate();
    void btnFiltrarClick();
    void btnProcurar_RepresentanteClick();
    void btnProcura_ClienteClick();

    void done(int result) override;

private:
    int ID_Representante = 0;
    int ID_Terceiro = 0;
};
