#pragma once
// The e-mail manager: a manager lists the messages that the users below him (down to three
// levels of the user hierarchy) sent or received, from the e-mail server's send log, and
// opens one as an .EML file with the desktop's mail program.
//
// Also the desktop opener shared with the people finder ("mailto:" addresses, message files).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vx {
class DBGrid;
class DBLookupComboBox;
class DBDateEdit;
} // namespace vx

// Opens a "mailto:" address or a local file with the program the desktop associates with it
// (QDesktopServices). Tests install an opener that records the address instead.
using Abridor_Desktop = std::function<bool(const QUrl &)>;
// An empty opener restores the desktop's. Returns the previous one.
Abridor_Desktop Definir_Abridor_Desktop(Abridor_Desktop abridor);
bool Abrir_pelo_Desktop(const QUrl &url);

class TfrmEMail_Gerenciador : public QDialog {
public:
    explicit TfrmEMail_Gerenciador(QWidget *owner = nullptr);
    ~TfrmEMail_Gerenciador() override;

    vx::ClientDataSet cdsEntidades{QStringLiteral("cdsEntidades")};
    vx::ClientDataSet cdsEMails_Recebidos{QStringLiteral("cdsEMails_Recebidos")};
    vx::ClientDataSet cdsEMails_Enviados{QStringLiteral("cdsEMails_Enviados")};
    vx::DataSource dsEMails_Recebidos;
    vx::DataSource dsEMails_Enviados;

    vx::DBLookupComboBox *dblkpCA_Entidade = nullptr;
    QLineEdit *edtEMail_Entidade = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr;
    vx::DBDateEdit *edtData_Final = nullptr;
    QComboBox *cbTipo_de_EMail = nullptr; // 0 "E-Mails Recebidos", 1 "E-Mails Enviados"
    QLineEdit *edtEmail_Origem = nullptr;
    QLineEdit *edtEmail_Destino = nullptr;
    QLineEdit *edtAssunto = nullptr;
    QPushButton *btnFiltrar = nullptr;
    vx::DBGrid *dbgEMails_Recebidos = nullptr;
    vx::DBGrid *dbgEMails_Enviados = nullptr;

    void dblkpCA_EntidadeChange();
    void cbTipo_de_EMailChange();
    void btnFiltrarClick();
    // Double click on either grid: the current message of the grid shown.
    void Abrir_Emails();

    // The message file's name part: the current message's MessageGUID without "-", "{", "}".
    QString Retornar_Nome_Arquivo_Mensagem() const;
    // The folder where a message is copied to be opened; emptied before each opening.
    static QString Pasta_Local();

private:
    QString Sentenca_Entidades() const;
    void Fechar_Listas();
    vx::ClientDataSet &Lista_Atual();
    const vx::ClientDataSet &Lista_Atual() const;
};
