#pragma once
// "Cadastro de Parâmetros do Sistema Financeiro": the finance parameters of the current company
// (the fingerprint confirmation of the treasury, the minimum days of remittance batches, the
// maximum of a payable paid electronically, shown only, and the debit note's fixed text).
// Behaviour 122 changes the days, its absence the fingerprint switch. Every save first mails
// the system's responsible developer the minimum days; a notice that fails keeps the row in
// editing with the failure shown.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBComboBox;
class DBEdit;
class DBMemo;
} // namespace vx

class TfrmFI_Parametro : public TfrmPadraoCadastro {
public:
    explicit TfrmFI_Parametro(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFI_Parametro{QStringLiteral("cdsFI_Parametro")};

    // ---- Components ----
    vx::DBComboBox *dblkpVerificacao_Impressao_Digital = nullptr;
    vx::DBEdit *RxDBCEdtDias_Minimos_para_Bordero = nullptr;
    vx::DBEdit *dblkpVlr_Max_Titulo_CP_PgtoEletronico = nullptr;
    vx::DBMemo *dbmTexto_Fixo_Nota_de_Debito = nullptr;

    // ---- Handlers ----
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnCancelarClick() override;
    void btnconfirmarClick() override;
    void FormKeyPress(QKeyEvent &Key) override;
    void cdsFI_ParametroAfterInsert();

    // The notice of the minimum days, sent before the save; the failure shown, false.
    bool Enviar_EMail_Alteracao_Dias_Minimos();
    // Its HTML body.
    static QString Corpo_EMail_Dias_Minimos(const QString &Empresa, const QString &Dias, const QString &Responsavel);

private:
    // The switch or the days, after behaviour 122.
    void Habilitar_Campos_do_Comportamento();
    QString Retornar_Nome_Fantasia_Empresa_Atual();
};
