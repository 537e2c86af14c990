-- Production receipts of the demo: the receipt statuses and order 12900, whose internal process
-- 1 (waiting for execution) slits coil A012900 (12 t) into three destinations the shop floor
-- has already weighed: plates for sales order 12900 (invoiced by pieces, 500 kg per piece in
-- the customer's technical sheet), plates for stock and a strip for the next process. Receipt
-- 12901 (finalised) took the next-process strip A012903 with 4 t of the coil; receipt 12902 of
-- the demo user is open with the other two. The demo user may cancel finalised receipts
-- (behaviour 22); behaviour 135 (weight per piece outside the technical sheet) is catalogued
-- but not granted.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (22, 'Cancelar Recebimento OP', 'Cancelar recebimentos de ordens de produção finalizados'),
       (135, 'Peso por Peça fora da FT', 'Aceitar peso por peça fora da tolerância da Ficha Técnica (recebimento de OP e separação)');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 22, 'S');

INSERT INTO PR_Status_Ordem_Producao_Receb (ID_Status_OP_Receb, Descr_Status_OP_Receb)
VALUES (1, 'Em Aberto'), (2, 'Ativo'), (3, 'Cancelado');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Espessura_Lote, Largura_Lote,
                     Comprimento_Lote, Observacao_Lote, Data_Entrada_Lote)
VALUES (1, 'A', 12900, 4, 'A012900 BOBINA SAE 1008 1,50 X 1200,00', 3001, 1.50, 1200, 0, NULL, '2024-04-01 08:00:00'),
       (1, 'A', 12901, 1, 'A012901 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3001, 1.50, 1200, 3000, NULL, '2024-04-10 08:00:00'),
       (1, 'A', 12902, 1, 'A012902 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3001, 1.50, 1200, 3000, 'Estoque para pronta entrega',
        '2024-04-10 08:00:00'),
       (1, 'A', 12903, 4, 'A012903 BOBINA SAE 1008 1,50 X 1200,00', 3001, 1.50, 1200, 0, NULL, '2024-04-10 08:00:00');

-- The coil after receipt 12901 took its 4 t; the strip it received.
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 12900, 1, 3001, 8.000), (1, 'A', 12903, 1, 3001, 4.000);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       Data_Aprovacao_Gerencia, ID_Resp_Aprovacao_Credito, Data_Aprovacao_Credito, ID_Resp_Aprovacao_Diretoria,
                       Data_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (12900, 1, 1, 1, 1, 1, '2024-04-05 10:00:00', 1, 2, 1, 1, 'OC-4512', 'Faturar por peças', 1, 8, '2024-04-05 15:00:00', 2,
        '2024-04-05 16:00:00', 7, '2024-04-05 17:00:00', 0.50, 1, 'N', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV, Codigo_Material_no_Cliente,
                            Emitir_Certificado, Espessura_PV, Largura_PV, Comprimento_PV)
VALUES (12900, 1, 1, 1, 'CHAPA SAE 1008 1,50 x 1200 x 3000', 5.000, 'TON', 4800, 24000.00, 0, 10, 18, 0, 1, 'S', 10,
        'CH-150-3000', 'S', 1.50, 1200, 3000);

INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
                                          Peso_por_Peca, Descricao_Material_FT, Espessura_FT, Largura_FT, Comprimento_FT, Base_FT, Aba_FT, Abinha_FT, Diametro_FT, ID_Qualidade_Material_FT, Espessura_Maximo_FT, Espessura_Minimo_FT, Largura_Maximo_FT, Largura_Minimo_FT, Comprimento_Maximo_FT, Comprimento_Minimo_FT, ID_Embalagem, Peso_Maximo_Palete_FT)
VALUES (1, 1, 1, 'CH-150-3000', 4, 500, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1.5, 1200, 3000, 0, 0, 0, 0, 1, 0.05, 0.05, 1, 1, 5, 5, 9701, 2);

INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
                               ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao,
                               ID_Resp_Ordem_Producao, ID_Status_Ordem_Producao)
VALUES (12900, 1, 'A', 12900, 1, 3001, 12.000, 'TON', '2024-04-08 09:00:00', 1, 1);

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
                                        Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade,
                                        Qtde_Processo_Prod_Lote_Pai, Producao_Qtde_Inicial_Lote_Pai, ID_Recurso, ID_Status_Processo,
                                        Prioridade_Producao_Processo)
VALUES (12900, 1, 1, 'S', 12301, 'A', 12900, 1, 3001, 'TON', 12.000, 12.000, 12301, 2, 1);

INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
                                         ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade,
                                         Qtde_Pecas_Proc_Item)
VALUES (12900, 1, 1, 1, 1, 'CHAPAS 1,50 X 1200 X 3000', 8.000, 'TON', 16),
       (12900, 1, 2, 1, 4, 'BOBINA 1,50 X 1200 PARA O PRÓXIMO PROCESSO', 4.000, 'TON', 0);

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
                                                 ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho,
                                                 ID_Pedido_Venda, ID_Pedido_Venda_Item, Qtde_OP_Proc_Item_Destino,
                                                 Qtde_Pecas_OP_ProcItem_Destino, ID_Tipo_Processo, ID_Almoxarifado_Filho,
                                                 ID_Terceiro_Filho, Descricao_Destino, Producao_Peso_Liquido,
                                                 Producao_Peso_Bruto, Producao_Qtde_Pecas, Producao_Qtde_Fardos)
VALUES (12900, 1, 12900, 1, 1, 1, 'A', 12901, 12900, 1, 5.000, 10, NULL, 1, 3001, 'Pedido de Venda: 12900/1', 5.000, 5.060, 10, 2),
       (12901, 1, 12900, 1, 1, 3, 'A', 12902, NULL, NULL, 3.000, 6, NULL, 3, 3001, 'Produção para Estoque', 3.000, 3.040, 6, 1),
       (12902, 1, 12900, 1, 2, 2, 'A', 12903, NULL, NULL, 4.000, 0, 12303, 1, 3001, 'Próximo Processo: Decapagem', 4.000, 4.020,
        0, 1);

INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Proc, Serie_Lote_Pai,
                                     ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Qtde_Atual_Prod_Lote_Pai,
                                     Qtde_Real_Prod_Lote_Pai, Data_Producao_Receb, ID_Resp_Producao_Receb, ID_Status_OP_Receb)
VALUES (12901, 1, 12900, 1, 'A', 12900, 1, 3001, 4.000, 4.000, '2024-04-10 08:00:00', 1, 2),
       (12902, 1, 12900, 1, 'A', 12900, 1, 3001, 8.000, 8.000, '2024-04-11 14:00:00', 1, 1);

INSERT INTO PR_Ordem_Producao_Receb_Item (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, Serie_Lote_Filho, ID_Lote_Filho,
                                          ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino, Qtde_Receb_OP_RecItem,
                                          Qtde_Bruta_Receb_OP_RecItem, Qtde_Pecas_Receb_OP_RecItem, Qtde_Fardos_OP_RecItem,
                                          Aguardar_Inspecao_Fornecedor)
VALUES (12901, 1, 'A', 12903, 2, 12902, 4.000, 4.020, 0, 1, 'N'),
       (12902, 1, 'A', 12901, 1, 12900, 5.000, 5.060, 10, 2, 'N'),
       (12902, 2, 'A', 12902, 1, 12901, 3.000, 3.040, 6, 1, 'N');

INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Almoxarifado, ID_Terceiro, ID_Tipo_Documento,
                               Serie_Doc_Movto_Lote, Num_Doc_Movto_Lote, Qtde_Movto_Lote, ID_Tipo_Movimento)
VALUES (1, 'A', 12900, '2024-04-10 08:00:00', 1, 3001, 3, 'RECOP', 12901, -4.000, 4602),
       (1, 'A', 12903, '2024-04-10 08:00:00', 1, 3001, 3, 'RECOP', 12901, 4.000, 4603);
