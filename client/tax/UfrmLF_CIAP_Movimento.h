#pragma once
// "Movimento CIAP - Controle do Crédito de ICMS do Ativo Permanente": one month's asset movements
// (LF_CIAP_Movto) with, for the current movement, the invoices and receipts that document it and
// its other credits, each grid opening its own window on a double-click.
//
// Inputs (fields, or properties when opened by name): ID_Empresa, Ano, Mes.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <vector>

class QWidget;
namespace vx {
class DBDateEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

// The five conditions of a movement's rows over a table's alias (empty: the bare columns): the
// company, year and month, and the asset and type as quoted texts.
QString Filtro_Movimento_CIAP(const QString &Alias, int ID_Empresa, int Ano, int Mes, const QString &Codigo_do_Bem,
                              const QString &ID_CIAP_Tipo_Movto);

// The key columns of a grid's CIAP rows named for any message about them (the grids show few).
void Nomear_Chave_CIAP(vx::ClientDataSet &Linhas);

// The windows of one movement's rows (its documents, its other credits): the movement's key as
// public fields (or properties of the same names when opened by name), read when shown, and
// written into each new row.
class TfrmLF_CIAP_Cadastro_do_Movimento : public TfrmPadraoCadastro {
public:
    using TfrmPadraoCadastro::TfrmPadraoCadastro;

    int ID_Empresa = 0;
    int Ano = 0;
    int Mes = 0;
    QString Codigo_do_Bem;
    QString ID_CIAP_Tipo_Movto;

protected:
    // The inputs the opener set as properties; then the rows' five conditions.
    void Ler_Chave();
    QString Filtro() const;
    void Preencher_Chave(vx::ClientDataSet &Linha) const;
};

class TfrmLF_CIAP_Movimento : public TfrmPadraoCadastro {
public:
    explicit TfrmLF_CIAP_Movimento(QWidget *owner = nullptr);

    int ID_Empresa = 0;
    int Ano = 0;
    int Mes = 0;

    vx::ClientDataSet cdsLF_CIAP_Movto{QStringLiteral("cdsLF_CIAP_Movto")};
    vx::ClientDataSet cdsLF_CIAP_Tipo_Movto{QStringLiteral("cdsLF_CIAP_Tipo_Movto")};
    vx::ClientDataSet cdsLF_CIAP_Movto_Item{QStringLiteral("cdsLF_CIAP_Movto_Item")};
    vx::ClientDataSet cdsLF_CIAP_Outros_Creditos{QStringLiteral("cdsLF_CIAP_Outros_Creditos")};
    vx::DataSource dsLF_CIAP_Movto_Item;
    vx::DataSource dsLF_CIAP_Outros_Creditos;

    vx::DBLookupComboBox *dblkpID_CIAP_Tipo_Movto = nullptr;
    vx::DBDateEdit *dbdeData_Movto = nullptr;
    vx::DBGrid *dbgLF_CIAP_Movto_Item = nullptr;
    vx::DBGrid *dbgLF_CIAP_Outros_Creditos = nullptr;

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void cdsLF_CIAP_MovtoAfterScroll();
    void dbgLF_CIAP_Movto_ItemDblClick();
    void dbgLF_CIAP_Outros_CreditosDblClick();

private:
    void Recarregar_Documentos();
    void Recarregar_Outros_Creditos();
    void Habilitar_Entradas();
    QString Filtro_Atual(const QString &Alias) const;
    // The current movement's asset and type; empty when there is none.
    QString Texto_Atual(const char *Campo) const;
    // Opens the window of the current movement's rows with its key; false while it is edited.
    bool Abrir_do_Movimento(TfrmLF_CIAP_Cadastro_do_Movimento &Janela);
    std::vector<QWidget *> Entradas;
};
