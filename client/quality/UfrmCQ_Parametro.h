#pragma once
// "Cadastro de Parâmetros para o Módulo de Qualidade": the one row of quality settings of the
// current company: who is told about material received without certificate, the folder and
// mask of the steel mill's certificate files, the network printer of the certificates and
// whether lot programming is locked to the quality's tolerances. A company has at most one
// row, which is never deleted.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

namespace vx {
class DBComboBox;
class DBEdit;
class DirectoryEdit;
} // namespace vx

class TfrmCQ_Parametro : public TfrmPadraoCadastro {
public:
    explicit TfrmCQ_Parametro(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCQ_Parametro{QStringLiteral("cdsCQ_Parametro")};

    vx::DBEdit *dbedtID_Resp_Mat_Sem_Certificado = nullptr;
    QPushButton *btnResp_Mat_Sem_Certificado = nullptr;
    QLineEdit *edtNome_Resp_Mat_Sem_Certificado = nullptr;
    vx::DirectoryEdit *dedtEndereco_STM400_Cosipa = nullptr;
    vx::DBComboBox *dbcbTravar_Programacao_Tol_Qualid = nullptr;

    // The folder rule of the steel mill's files: "" when the text is accepted, else the message.
    // A folder ends with "\" (or "/" on this system) before "*.", then the extension.
    static QString Validar_Diretorio_Arquivos(const QString &Texto);

    void Navegar(bool Yesno) override;
    void FormShow() override;
    void FormKeyDown(QKeyEvent &Key) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnResp_Mat_Sem_CertificadoClick();

private:
    void Mostrar_Registro();
};
