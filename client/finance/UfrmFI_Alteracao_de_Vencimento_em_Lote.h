#pragma once
// "Alteração de Vencimento em Lote": open titles filtered by dates, species and third parties,
// two or more of them selected in the grid moved to one new due date with one reason. The
// change is e-mailed to the users of behaviour 99 first; only when that mail goes out is each
// title altered ("update_fi_titulo", one per title in row order). A title the server refuses
// keeps its date and is listed at the end with the server's text.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBDateEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmFI_Alteracao_de_Vencimento_em_Lote : public QDialog {
public:
    explicit TfrmFI_Alteracao_de_Vencimento_em_Lote(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};
    vx::ClientDataSet cdsFI_Especie_Titulo{QStringLiteral("cdsFI_Especie_Titulo")};
    vx::DataSource dsFI_Titulo, dsFI_Especie_Titulo;

    vx::DBDateEdit *edtData_Emissao_Inicial = nullptr, *edtData_Emissao_Final = nullptr, *edtData_Vencimento_Inicial = nullptr,
                   *edtData_Vencimento_Final = nullptr, *edtData_Vencimento = nullptr;
    vx::DBLookupComboBox *dblkpFI_Especie_Titulo = nullptr;
    QLineEdit *edtTerceiro = nullptr, *edtTerceiro_Cobranca = nullptr;
    QToolButton *btnTerceiro = nullptr, *btnTerceiro_Cobranca = nullptr;
    QCheckBox *cbTodas_as_Filiais = nullptr;
    QPushButton *btnFiltrar = nullptr, *btnAlteracao_Vencimentos = nullptr;
    vx::DBGrid *dbgAlteracao_Titulos_em_Lotes = nullptr;

    // The chosen parties (0: none); their CNPJ/CPF and person type are read when the filter is
    // built (Condicao_Terceiros), which decides whether the branches match.
    int ID_Terceiro_Procura = 0;
    int ID_Terceiro_Cobranca = 0;
    QString Motivo_da_Ultima_Alteracao;
    QString Lista_de_Titulos_Alterados;

    void btnTerceiroClick();
    void btnTerceiro_CobrancaClick();
    void btnFiltrarClick();
    void btnAlteracao_VencimentosClick();

private:
    bool Verificar_Criterios_de_Selecao();
    bool Enviar_EMail_Alteracao_de_Vencimentos();
    QString Retornar_Serie_Documento_HTML() const;
    QString Retornar_EMails_Destinatarios() const;
    QString Montar_Filtro_CNPJ_Terceiro() const;
    QString Montar_Filtro_CNPJ_Terceiro_Cobranca() const;
    void Limpar_Filtros();
    // Opens the third-party search: the chosen id and its name, or 0 and an empty edit.
    void Procurar_Terceiro(int &ID, QLineEdit *Edit);
    // The current row's command and its HTML row.
    QString Comando_Alteracao() const;
    QString Linha_HTML() const;
    bool Linha_Selecionada() const;

    bool Comportamento_92 = false, Comportamento_93 = false;
};
