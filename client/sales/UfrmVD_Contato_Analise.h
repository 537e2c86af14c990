#pragma once
// "Análise de Contatos": the contacts made in a period (today up to now when no date is given),
// by status and representative, read only, with their count. A double click opens the contact
// in the contacts window and lists again.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDateTime>
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBDateEdit;
class DBGrid;
class DBLookupComboBox;
class Field;
} // namespace vx

class TfrmVD_Contato_Analise : public QDialog {
public:
    explicit TfrmVD_Contato_Analise(QWidget *owner = nullptr);
    ~TfrmVD_Contato_Analise() override;

    vx::ClientDataSet cdsVD_Status_Contato{QStringLiteral("cdsVD_Status_Contato")};
    vx::ClientDataSet cdsContato_Filtro{QStringLiteral("cdsContato_Filtro")};
    vx::DataSource dsContato_Filtro;

    vx::DBDateEdit *dtInicial = nullptr, *dtFinal = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Contato = nullptr;
    QLineEdit *edtRepresentante = nullptr;
    QToolButton *btn_Procurar_Representante = nullptr;
    QPushButton *btnFiltrar = nullptr;
    vx::DBGrid *dbgContato_Filtro = nullptr;
    QLabel *lblTotal_Contatos = nullptr;

    void FormShow();
    void btnFiltrarClick();
    void btn_Procurar_RepresentanteClick();
    void dbgContato_FiltroDblClick();
    void dbgContato_FiltroTitleClick(vx::Field *Column);

    // The contacts of a company included from Inicio to Fim, of one status when above 0, with the
    // representatives' condition (" and ...", or "" for all), by representative and inclusion.
    static QString Sentenca_Analise(int ID_Empresa, const QDateTime &Inicio, const QDateTime &Fim, int ID_Status_Contato,
                                    const QString &Condicao_Representante);

protected:
    void showEvent(QShowEvent *event) override;

private:
    int ID_Representante = 0;
    bool shown_ = false;
};
