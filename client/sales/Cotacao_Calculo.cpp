/*
 * Sends a pricing request, turns the XML reply into decimals by element name, and supplies the
 * commission lookup and margin grids that go with it. A reply is either copied whole or not at
 * all: a refusal or a missing element empties the values, and an empty reply is only flagged. The
 * parsed document stays in frmMain->Resultado_XML, which the next calculation with a reply loads
 * again. The grids are created once and then refilled for a unit cost.
 */
#include "client/sales/Cotacao_Calculo.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/PublicFields.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/StringGrid.h"

#include <QDomElement>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {

// Sets the grid's row count and the filling loop alike; the row index is itself the margin, so 20
// rows give margins 0 to 19.
const int kMargens_Sensibilidade = 20;

// The elements of the reply both windows always read, in the reply's order.
const char *const kElementos_Calculo[] = {
    "preco_base_de_venda", "perc_extra_espessura_largura", "perc_extra_espessura", "perc_extra_largura", "perc_extra_qualidade",
    "perc_extra_revestimento", "taxa_financeira_usina", "valor_icms", "valor_frete_compra", "pis_cofins_cpmf", "valor_de_custo",
    "perc_custo_fabricacao", "custo_embalagem", "prazo_de_pagamento", "taxa_financeira_venda", "valor_custo_unitario",
    "valor_unitario_venda", "percentual_de_comissao"};

} // namespace

// An absent element and one with an empty text both give nullopt here; Presente() tells them
// apart.
std::optional<vx::Decimal> Resposta_Calculo_Cotacao::Valor(const QString &Elemento) const
{
    const auto it = Valores.find(Elemento);
    return it == Valores.end() ? std::nullopt : it->second;
}

Resposta_Calculo_Cotacao Enviar_Calculo_Cotacao(const QString &Comando, bool Ler_Decapagem)
{
    Resposta_Calculo_Cotacao r;
    const QString texto = Enviar_Comando_SVD(Comando);
    if (texto.trimmed().isEmpty()) {
        r.Vazia = true;
        return r;
    }
    // A reference, not a copy: loading the reply replaces the content of the main window's
    // document, which other code may read afterwards.
    QDomDocument &xml = frmMain->Resultado_XML;
    Carregar_XML(xml, texto);
    r.Recusa = Mensagem_Rejeicao(xml);
    const QDomElement raiz = xml.documentElement();
    if (r.Recusa.isEmpty()) {
        // Every child is read; a missing (or unreadable) element that is always read stops the copy.
        for (QDomElement e = raiz.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            // In C++17 the right side of an assignment is evaluated first, so when replyDecimal
            // throws no map entry has been created and Presente() stays false for that element. If
            // a tag is repeated, the last readable one wins.
            try {
                r.Valores[e.tagName()] = vx::replyDecimal(e.text().trimmed());
            } catch (const std::exception &) {
                continue; // not a number: left out, so an element always read is reported below
            }
        }
        QStringList exigidos;
        for (const char *nome : kElementos_Calculo)
            exigidos << QString::fromLatin1(nome);
        if (Ler_Decapagem)
            exigidos << QStringLiteral("perc_extra_decapagem");
        // With an empty perc_extra_qualidade the element is present and passes; with an empty
        // valor_icms it is present but has no number, so the reply is refused. The loop stops at
        // the first such name, which is the one shown.
        for (const QString &nome : exigidos)
            if (!r.Presente(nome) || (!r.Valor(nome) && nome != QLatin1String("perc_extra_qualidade"))) {
                r.Recusa = QStringLiteral("Resposta do cálculo incompleta: ") + nome;
                break;
            }
    }
    // Server refusals and incomplete replies meet here. Clearing the map keeps a half-read reply
    // from being used by a caller that does not ask Copiar() first.
    if (!r.Recusa.isEmpty()) {
        r.Valores.clear();
        vx::information(r.Recusa);
    }
    return r;
}

vx::Decimal Comissao_da_Faixa_de_Lucratividade(const QString &Sentenca_Grupo_Produto, const vx::Decimal &Lucratividade)
{
    // The percentage goes with a full stop whatever the workstation's decimal separator.
    const QString p = vx::sqlNumber(Lucratividade);
    // The three-argument arg() replaces the markers in one pass, so a percent sign inside a value
    // is not taken for another marker, and %3 fills both ends of the band. Sentenca_Grupo_Produto
    // goes in as it stands, so it must already be valid SQL after the equals sign.
    const QString valor = Select_Generico_Valor_SVD(
        QStringLiteral("Select Perc_de_Comissao From VD_Cotacao_Lucratividade_Comissao Where ID_Empresa = %1 and ID_Grupo_Produto = %2"
                       " and Perc_Lucratividade_Inicial <= %3 and Perc_Lucratividade_Final >= %3")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), Sentenca_Grupo_Produto, p));
    return vx::strToDecimalDef(valor);
}

// The captions have a grid of their own, so they stay in view while the 20 rows scroll below. Both
// grids get the same widths in one loop because their columns must line up.
Grades_Sensibilidade Criar_Grades_Sensibilidade(QWidget *Pai)
{
    Grades_Sensibilidade g;
    g.sgTitulo = vx::named(new vx::StringGrid(1, 2, Pai), QStringLiteral("sgTitulo_Sensibilidade"));
    g.sgTitulo->setFixedRows(0);
    g.sgTitulo->setFixedColumns(0);
    g.sgTitulo->setCell(0, 0, QStringLiteral("Margem %"));
    g.sgTitulo->setCell(0, 1, QStringLiteral("Preço Cheio"));
    g.sgSensibilidade = vx::named(new vx::StringGrid(kMargens_Sensibilidade, 2, Pai), QStringLiteral("sgSensibilidade"));
    g.sgSensibilidade->setFixedRows(0);
    g.sgSensibilidade->setFixedColumns(0);
    for (vx::StringGrid *sg : {g.sgTitulo, g.sgSensibilidade}) {
        sg->setColumnWidth(0, 70);
        sg->setColumnWidth(1, 100);
        sg->setFixedWidth(190);
        sg->setColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    g.sgTitulo->setFixedHeight(26);
    g.sgSensibilidade->setFixedHeight(170);
    return g;
}

void Preencher_Grades_Sensibilidade(const Grades_Sensibilidade &Grades, const vx::Decimal &Custo_Unitario)
{
    Grades.sgTitulo->setCell(0, 0, QStringLiteral("Margem %"));
    Grades.sgTitulo->setCell(0, 1, QStringLiteral("Preço Cheio"));
    for (int i = 0; i < kMargens_Sensibilidade; ++i) {
        Grades.sgSensibilidade->setCell(i, 0, QString::number(i));
        // Two decimals hold a whole percentage exactly: for i = 7 and a cost of 50, 7 / 100 = 0.07
        // and 50 * 1.07 = 53.5, shown with two decimals. The margin is thus added on the cost, not
        // taken as a share of the price.
        const vx::Decimal preco = Custo_Unitario * (vx::Decimal(1) + vx::Decimal(i).divide(vx::Decimal(100), 2));
        Grades.sgSensibilidade->setCell(i, 1, vx::formatFloat(QStringLiteral("0.00"), preco));
    }
}

vx::Decimal Decimal_da_Propriedade(const QVariant &Valor)
{
    return vx::decimalFromProperty(Valor);
}

void Colorir_Fundo_Edit(QWidget *Edit, const QColor &Cor)
{
    // Works on a copy of the edit's own palette, so its other colours survive; Base is the role a
    // line edit paints its background with.
    QPalette p = Edit->palette();
    p.setColor(QPalette::Base, Cor);
    Edit->setPalette(p);
}
