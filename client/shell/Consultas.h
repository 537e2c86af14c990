#pragma once
// One-value lookups any window, report or file writer asks of the server: a description,
// an id, a code or a quantity, each by one generic select. Stateless; the current company
// is frmMain->Empresa_Atual.
//
// What a missing row gives: "trimmed value" and "value" routines answer an empty text;
// routines documented "no guard" throw vx::ConvertError (the caller's action stops there);
// the others answer 0. No routine indexes a reply row it did not receive.

#include "platform/format/Decimal.h"

#include <QDate>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// ---- Users ----

QString Retornar_Descricao_Entidade(int ID_Entidade);
// Destino is cleared, then shows the description as stored (not trimmed).
void Carregar_Descricao_Entidade(int ID_Entidade, QLineEdit *Destino);
// Destino is cleared; when the field's text is not empty, it shows the description of the
// user whose id the field holds. Campo is a dataset field (asString(), asInteger()).
template <typename Campo_Dataset>
void Carregar_Descricao_Entidade_do_Campo(const Campo_Dataset &Campo, QLabel *Destino);
int Retornar_Entidade_Pai(int ID_Entidade); // 0 for a user without a superior; no guard

// The approver search (TfrmProcura_Responsavel_Aprovacao, opened by name) over one group of
// the hierarchy, for the current user. Aberta is false when the search is not available; ID
// is 0 when nothing was chosen; Nome is the chosen person's name as the search showed it.
struct TResponsavel_Escolhido {
    bool Aberta = false;
    int ID = 0;
    QString Nome;
};
TResponsavel_Escolhido Procurar_Responsavel(QWidget *Dono, int ID_Grupo_Entidade, const QString &Titulo = {});

// ---- Companies and parameters ----

int Retornar_Terceiro_Empresa_Atual();                    // 0 when the company has no row
QString Retornar_Razao_Social_Empresa_Atual();             // the current company's legal name
QString Retornar_Razao_Social_Empresa(int ID_Empresa);     // a company's legal name, trimmed; empty when none
int Retornar_Terceiro_por_CNPJ_Empresa(int ID_Empresa);    // 0 when none matches
QString Retornar_Codigo_Estado_Empresa(int ID_Empresa);    // "0" when null
QString Retornar_CNPJ_Empresa(int ID_Empresa);
QString Retornar_Sigla_Estado_Empresa_Atual();
int Retornar_Centro_Custo_Geral();                         // no guard
int Retornar_ID_Empresa_51(int ID_Empresa);
int Retornar_Responsavel_Diretoria(int ID_Empresa);        // no guard
int Retornar_Produto_ICMS_Devido_Retorno_Beneficiamento();
// "<group> - <cost centre>", each description cut to 30 characters by the server.
QString Retornar_Descricao_Centro_Custo(int ID_Centro_Custo);

// ---- Third parties ----

QString Retornar_Razao_Social_Terceiro(int ID_Terceiro);
QString Retornar_Nome_Fantasia_Terceiro(int ID_Terceiro);
QString Retornar_CNPJ_CPF_Terceiro(int ID_Terceiro);             // "0" when null
QString Retornar_Inscricao_Estadual_Terceiro(int ID_Terceiro);   // without punctuation
QString Retornar_Inscricao_Municipal_Terceiro(int ID_Terceiro);  // "" for "ISENTO"
QString Retornar_Inscricao_SUFRAMA_Terceiro(int ID_Terceiro);
QString Retornar_EMail_NFe_Terceiro(int ID_Terceiro);
QString Retornar_Codigo_Municipio_IBGE_Terceiro(int ID_Terceiro);
// "Endereco, Numero - Bairro - Town - CEP: 99999999"; empty when any part is missing.
QString Retornar_Endereco_Completo_Terceiro(int ID_Terceiro);
// First digit of the CFOP of an operation with the third party: Tipo "E" (entry) 1/2/3,
// "S" (exit) 5/6/7 for the same state / another state / another country than the current
// company's own third party; 0 for an id <= 0, an empty or other Tipo, or a missing row.
int Retornar_Primeiro_Digito_CFOP(int ID_Terceiro, const QString &Tipo);

// ---- Fiscal registers ----

int Retornar_ID_Serie(int ID_Empresa, const QString &Identificador_Serie);
// The invoice series of the company in force on Data (the newest on the first day of a
// new series); 0 when none.
int Retornar_Serie_Vigente_na_Data(int ID_Empresa, const QDate &Data);
int Retornar_ID_Entrada_Saida_CFOP(const QString &Identificador_CFOP, const QString &Tipo_Entrada_Saida, int ID_Empresa);
QString Retornar_Descricao_Tipo_Tributacao(int ID_Tipo_Tributacao);
QString Retornar_Descricao_ICMS_CST(int ID_Tipo_Tributacao, const QString &Codigo_ICMS_CST);
QString Retornar_Descricao_PIS_COFINS_CST_Grupo(int ID_PIS_COFINS_CST_Grupo);
QString Retornar_Descricao_IPI_CST_Grupo(int ID_Tipo_Tributacao, int ID_IPI_CST_Grupo);
// ICMS rate from the receipt supplier's state to the receiving company's state; no guard.
vx::Decimal Retornar_Aliquota_ICMS_do_Recebimento(int ID_Recebimento);

// ---- Products, lots and quality ----

int Retornar_Grupo_Produto(int ID_Produto);    // no guard
int Retornar_SubGrupo_Produto(int ID_Produto); // 0 for a type without a subgroup; no guard
QString Retornar_Sigla_Tipo_Protetivo(int ID_Tipo_Protetivo);
int Retornar_Grupo_Qualidade_Material(int ID_Qualidade_Material);
QString Retornar_Nome_Fantasia_Proprietario_Lote(int ID_Empresa, const QString &Serie_Lote, int ID_Lote);
int Retornar_Proprietario_Lote_Recebimento(int ID_Recebimento, int ID_Recebimento_Item); // no guard
// Lote: the series character followed by the lot number. The supplier's lot number of the
// first parent lot when the company owns that parent, else the mill volume of third
// parties' material; empty for ID_Empresa <= 0, a blank Lote or a missing parent.
QString Retornar_Lote_Fornecedor_do_Lote_Pai(int ID_Empresa, const QString &Lote);
// "week/year" of the lot's first movement in the current company, e.g. "2/2016"; empty
// when the lot has no movement.
QString Retornar_Semana_Ano_Primeiro_Movimento_Lote(const QString &Serie_Lote, int ID_Lote);
// The select of a lot's first movement date in a company, and the "week/year" of the date it
// reads (empty for an empty value, the zero date or a year up to 1950).
QString Sentenca_Primeiro_Movimento_Lote(int ID_Empresa, const QString &Serie_Lote, int ID_Lote);
QString Semana_Ano_da_Data_Movimento(const QString &Data_Movto_Lote);

// ---- Orders, production, contracts and gate ----

int Retornar_Cliente_Pedido_Venda(int ID_Pedido_Venda); // 0 for an id <= 0; no guard
vx::Decimal Retornar_Quantidade_Pedida_Item_PV(int ID_Pedido_Venda, int ID_Pedido_Venda_Item,
                                               const QDate &Data_Entrega_Item_PV); // no guard
vx::Decimal Retornar_Quantidade_Processo_Lote_Pai(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc);   // no guard
vx::Decimal Retornar_Perc_Maximo_Geracao_SubProduto(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc); // no guard
int Retornar_Status_Contrato(int ID_Contrato);                         // no guard
int Retornar_Transportadora_Entrada_Saida(int ID_PT_Entrada_Saida);   // no guard

// The quality tree of the quality area (opened by name) for a product group, its groups not
// selectable: the quality chosen (0 when none) and the text of the node last chosen.
struct Qualidade_Escolhida {
    int ID_Qualidade_Material = 0;
    QString Descricao;
};
Qualidade_Escolhida Procurar_Qualidade_do_Grupo(QWidget *Dono, int ID_Grupo_Produto);

// ---- Template definitions ----

#include <QLabel>

namespace vx::detail {
// CA_Entidade.Descricao_Entidade as stored (null as empty, not trimmed).
QString descricaoEntidade(int idEntidade);
} // namespace vx::detail

template <typename Campo_Dataset>
void Carregar_Descricao_Entidade_do_Campo(const Campo_Dataset &Campo, QLabel *Destino)
{
    Destino->clear();
    if (!Campo.asString().isEmpty()) {
        const QString descricao = vx::detail::descricaoEntidade(static_cast<int>(Campo.asInteger()));
        Destino->setText(descricao);
    }
}

