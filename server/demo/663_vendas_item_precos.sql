-- The money side of the order items: the delivery statuses; Laminação Ômega (9900), a
-- customer of representative 1 in Paraná whose own commission for raw material (3,50) and
-- none for finished products (the representative's 2,00 applies); the Filial Sul as a third
-- party of the Matriz (9901), so that order 9900, invoiced by the Filial Sul, carries it as
-- the origin of its rates; the quotation 9900 its first item came from; and the approved
-- order 9901 whose item's price changed twice (its two earlier versions).
INSERT INTO VD_Status_Pedido_Item_Entrega (ID_Status_PV_Item_Entrega, Descr_Status_PV_Item_Entrega)
VALUES (1, 'Ativa'), (2, 'Liquidada'), (3, 'Cancelada');

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (9900, 1, 'Laminação Ômega', 'Laminação Ômega Ltda', '61987654000579', 'J', '9012345679', 'Rua das Bobinas', 410,
        'Cidade Industrial', '81450000', 55, 41, 4106902, 1, 'N', 'N', 'N', 'N', 'N', 'N', 'nfe@laminacaoomega.example', '41', '30366300'),
       (9901, 1, 'Vandrelux Sul', 'Vandrelux Aços Planos Ltda - Filial Sul', '12345678000276', 'J', '9012345678', 'Rodovia BR-277',
        820, 'Cidade Industrial', '81450000', 55, 41, 4106902, 1, 'N', 'N', 'N', 'N', 'N', 'N', 'nfe@vandreluxsul.example', '41', '30366337');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (9900, 1);

INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante, MP_Perc_Comissao_Representante, MP_Perc_Comissao_Comprador,
                                       PA_Perc_Comissao_Representante, PA_Perc_Comissao_Comprador)
VALUES (9900, 1, 3.50, NULL, 0, NULL);

INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 9900, 1, '2024-01-15 10:00:00', 1, 'S');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra, ID_Empresa_Fat_Transferencia)
VALUES (9900, 1, 9900, 9900, 1, 1, '2024-07-01 09:00:00', 1, 6501, 1, 1, 'LO-2024-07', 'Faturado pela Filial Sul', 1, NULL, NULL, 0,
        1, 'N', 1, 2),
       (9901, 1, 9900, 9900, 1, 2, '2024-06-20 09:00:00', 1, 6501, 1, 1, 'LO-2024-06', 'Preço revisto após a aprovação', 9, 8, 7, 0,
        1, 'N', 1, NULL);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
                            Descricao_Material_PV, ID_Qualidade_Material_PV, Espessura_PV, Largura_PV, Comprimento_PV,
                            ID_Produto_Fat_Transferencia, ID_Embalagem, Peso_Maximo_Rolo_PV, Peso_Minimo_Rolo_PV, Peso_Maximo_Palete_PV,
                            Emitir_Certificado, Qtde_Total_Pedida_Item_PV, Qtde_Total_Atendida_Item_PV, Faturamento_por_Pecas,
                            Valor_Unitario_Item_PV, Valor_Total_PV, Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Reducao_ICMS_Item_PV,
                            ICMS_Interest_Perc_FCP, Percentual_Comissao_Venda)
VALUES (9900, 1, 1, 1, 9703, 'TON', 'CHAPA SAE 1008 2,00 X 1000,00 X 2000,00', 1, 2.00, 1000, 2000, 9703, 9701, 1.000, 0.500, 2.000,
        'S', 10.000, 0, 'N', 5100, 51000.00, 12, 5, 0, 0, 2.00),
       (9901, 1, 1, 1, 9703, 'TON', 'CHAPA SAE 1008 2,00 X 1000,00 X 2000,00', 1, 2.00, 1000, 2000, NULL, 9701, 1.000, 0.500, 2.000,
        'S', 8.000, 0, 'N', 5300, 42400.00, 12, 5, 0, 0, 2.00);

INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Unitario_Item_CT,
                        Razao_Social_do_Cliente, ID_Terceiro, ID_Representante, Descricao_Material_Cotacao, Espessura_CT,
                        Largura_CT, ID_Qualidade_Material_CT, ID_Tipo_Produto, ID_Status_Cotacao_Venda, Data_Emissao_CT,
                        ID_Resp_Emissao_CT, ID_Tipo_Distribuicao, ID_Responsavel_Frete, Aliquota_ICMS_Item_CT, Material_Decapado,
                        Quantidade_Cotacao_Item_CT)
VALUES (9900, 1, 9900, 1, 5100, 'Laminação Ômega', 9900, 1, 'CHAPA SAE 1008 2,00 X 1000', 2.00, 1000, 1, 10, 3,
        '2024-06-28 10:00:00', 1, 1, 2, 12, 'N', 10.000);

INSERT INTO SnapShot_VD_Pedido_Item (ID_SnapShot_VD_Pedido_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa,
                                     Descricao_Material_PV, ID_Status_Pedido_Item, Qtde_Total_Pedida_Item_PV,
                                     Qtde_Total_Atendida_Item_PV, Valor_Unitario_Item_PV, Valor_Total_PV, Incl_SS_VD_Pedido_Item)
VALUES (9900, 9901, 1, 1, 'CHAPA SAE 1008 2,00 X 1000,00 X 2000,00', 1, 8.000, 0, 5000, 40000.00, '2024-06-21 10:00:00'),
       (9901, 9901, 1, 1, 'CHAPA SAE 1008 2,00 X 1000,00 X 2000,00', 1, 8.000, 0, 5200, 41600.00, '2024-06-25 15:30:00');
