#pragma once
// The small registers of transport: truck types, transport types, transport operation
// types, transport charging types, freight responsibilities, delivery times, unloading and
// distribution types. Each declares its fields and its base select; what they share is
// TfrmCadastro_Transporte's: the control that insert and edit focus, the current company on
// a new record, and whether the list opens at creation or when the window is shown.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QWidget;

class TfrmCadastro_Transporte : public TfrmPadraoCadastro {
public:
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void FormCreate() override;
    void FormShow() override;

protected:
    struct Regras {
        QWidget *Foco = nullptr;            // focused by insert and edit
        bool Empresa = false;               // a new record takes the current company (ID_Empresa)
        bool Abrir_ao_Mostrar = false;      // the list opens when the window is shown, not at creation
        QString Ordem;                      // the list's order (index fields), when the select has none
    };

    TfrmCadastro_Transporte(QWidget *owner, const char *Nome, const char *Titulo);
    // Binds the main dataset to "dsp" + Tabela on the general module with the base select and
    // opens it, now or when shown.
    void Abrir(const QString &Tabela, const QString &Sentenca, const Regras &Regras_do_Cadastro);

private:
    Regras regras_;
};

class TfrmPG_Tipo_Caminhao : public TfrmCadastro_Transporte {
public:
    explicit TfrmPG_Tipo_Caminhao(QWidget *owner = nullptr);
    vx::ClientDataSet cdsPG_Tipo_Caminhao{QStringLiteral("cdsPG_Tipo_Caminhao")};
};

class TfrmPG_Tipo_Transporte : public TfrmCadastro_Transporte {
public:
    explicit TfrmPG_Tipo_Transporte(QWidget *owner = nullptr);
    vx::ClientDataSet cdsPG_Tipo_Transporte{QStringLiteral("cdsPG_Tipo_Transporte")};
};

// The code of a new operation type is the highest stored plus one, read when the insert
// starts; the key refuses a code another workstation took meanwhile. The description is
// typed only between insert or edit and a successful confirm or a cancel.
class TfrmPG_Tipo_Operacao_Transporte : public TfrmCadastro_Transporte {
public:
    explicit TfrmPG_Tipo_Operacao_Transporte(QWidget *owner = nullptr);
    vx::ClientDataSet cdsPG_Tipo_Operacao_Transporte{QStringLiteral("cdsPG_Tipo_Operacao_Transporte")};
    QWidget *dbedtDescr_Tipo_Operacao_Transporte = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
};

class TfrmPG_Tipo_Cobranca_Transporte : public TfrmCadastro_Transporte {
public:
    explicit TfrmPG_Tipo_Cobranca_Transporte(QWidget *owner = nullptr);
    vx::ClientDataSet cdsPG_Tipo_Cobranca_Transporte{QStringLiteral("cdsPG_Tipo_Cobranca_Transporte")};
};

class TfrmPG_Responsavel_Frete : public TfrmCadastro_Transporte {
public:
    explicit TfrmPG_Responsavel_Frete(QWidget *owner = nullptr);
    vx::ClientDataSet cdsPG_Responsavel_Frete{QStringLiteral("cdsPG_Responsavel_Frete")};
};

class TfrmPG_Horario_Entrega : public TfrmCadastro_Transporte {
public:
    explicit TfrmPG_Horario_Entrega(QWidget *owner = nullptr);
    vx::ClientDataSet cdsPG_Horario_Entrega{QStringLiteral("cdsPG_Horario_Entrega")};
};

// After a save the list is read again, so it shows the code the server gave; a cancel reads
// the current record again.
class TfrmPG_Tipo_Descarga : public TfrmCadastro_Transporte {
public:
    explicit TfrmPG_Tipo_Descarga(QWidget *owner = nullptr);
    vx::ClientDataSet cdsPG_Tipo_Descarga{QStringLiteral("cdsPG_Tipo_Descarga")};

    void btnconfirmarClick() override;
    void btnCancelarClick() override;
};

// Distribution types are shared by every company.
class TfrmPG_Tipo_Distribuicao : public TfrmCadastro_Transporte {
public:
    explicit TfrmPG_Tipo_Distribuicao(QWidget *owner = nullptr);
    vx::ClientDataSet cdsPG_Tipo_Distribuicao{QStringLiteral("cdsPG_Tipo_Distribuicao")};
};
